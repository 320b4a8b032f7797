/*
 * Settles a game once a hand is empty or neither side can move, and counts the win or loss. The
 * win, the loss and the deadlock each end a running tutorial, record the outcome, sum both hands
 * and finish in akhirmain, which stops the timer and uncovers the computer's hand. While the
 * player still holds cards, player_akhir starts the timer for the computer's reply instead. A game
 * left while it runs counts as a loss without that closing display.
 */
#include "play/ending.h"

#include "model/layout.h"
#include "model/tips.h"
#include "storage/results.h"

namespace tilvora {

Ending::Ending(GameState& state, WindowModel& model, Effects& effects, Storage& storage,
               Steps& steps)
    : Subsystem(state, model, effects), m_storage(storage), m_steps(steps)
{
}

void Ending::Hitung()
{
    m_state.handSum.player = m_state.sumInHand(Side::Player);
    m_state.handSum.computer = m_state.sumInHand(Side::Computer);
}

void Ending::handOverToComputer()
{
    showBanner(Banner::ComputersTurn);
    startTimer(layout::kTurnInterval);
    m_state.computerReplyPending = true;
}

void Ending::recordResult(RecordMode mode)
{
    RecordResult(m_storage, mode, m_effects.messenger());
}

void Ending::recordOutcome(Outcome outcome)
{
    m_state.outcome = outcome;
    m_model.endLabels.result = texts::resultText(outcome);
    recordResult(playerWon(outcome) ? RecordMode::CountWin : RecordMode::CountLoss);
}

void Ending::player_akhir()
{
    m_model.endLabels.deadlockShown = false;
    if (m_state.cardsLeft.player != 0) {
        handOverToComputer();
        return;
    }
    if (m_state.tutorial.tutorialOn)
        m_steps.endTutorial();
    recordOutcome(Outcome::Won);
    m_state.gameOver = true;
    Hitung();
    m_state.tipText = tips::playerWinsTip();
    akhirmain();
}

void Ending::computer_akhir()
{
    m_model.endLabels.deadlockShown = false;
    if (m_state.tutorial.tutorialOn)
        m_steps.endTutorial();
    recordOutcome(Outcome::Lost);
    m_state.gameOver = true;
    m_state.tipText = tips::computerWinsTip();
    Hitung();
    akhirmain();
}

void Ending::deadlock()
{
    if (m_state.tutorial.tutorialOn)
        m_steps.endTutorial();
    // The sums must be fresh here, because the comparison below decides the winner from them.
    Hitung();

    const int player = m_state.handSum.player;
    const int computer = m_state.handSum.computer;
    // Sums of 7 and 9 make the player win; 8 and 8 with two cards against the computer's three do
    // too, while 8 and 8 with two cards each go to the computer.
    bool playerWins = player < computer;
    if (player == computer)  // equal sums: strictly fewer cards wins, else the computer
        playerWins = m_state.cardsInHand(Side::Computer) > m_state.cardsInHand(Side::Player);

    m_model.endLabels.deadlockShown = true;
    recordOutcome(playerWins ? Outcome::DeadlockWon : Outcome::DeadlockLost);
    m_state.gameOver = true;
    m_state.tipText = tips::deadlockTip();
    akhirmain();
}

void Ending::akhirmain()
{
    m_state.gameOver = true;
    stopTimer();
    m_state.computerReplyPending = false;
    m_model.discardShown = false;
    m_model.focus = Focus::None;  // the Discard button is gone, and the tutorial's buttons too
    m_model.bannerShown = false;
    m_model.endLabels.shown = true;
    for (int slot = kComputerSlots.first; slot <= kComputerSlots.last; ++slot) {
        if (m_state.cards[slot].inHand())
            m_state.cards[slot].coverShown = false;
    }
}

void Ending::abandonRunningGame()
{
    // A finished game has already been counted, so a second loss must not be added.
    if (m_state.gameOver)
        return;
    showMessage(MessageId::Abort);
    m_state.outcome = Outcome::Abandoned;
    recordResult(RecordMode::CountLoss);
}

}  // namespace tilvora
