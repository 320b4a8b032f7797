// The end of a game: the three end checks, the deadlock's scoring, the end-of-game display,
// and leaving a game that still runs.

#include "engine/controller.h"
#include "guidance/tips.h"
#include "storage/results.h"

namespace tilvora {

// Both sums are taken afresh from the cards still in hand, so this has to run before handSum is
// compared or displayed.
void Controller::Hitung()
{
    m_state.handSum.player = m_state.sumInHand(Side::Player);
    m_state.handSum.computer = m_state.sumInHand(Side::Computer);
}

// Only an empty hand ends the game here. With cards left, the turn passes to the computer and
// nothing is recorded.
void Controller::player_akhir()
{
    m_model.endLabels.deadlockShown = false;
    if (m_state.cardsLeft.player != 0) {
        handOverToComputer();
        return;
    }
    if (m_state.tutorial.tutorialOn)
        EndTutorial();
    m_model.endLabels.result = "You win";
    recordResult(kRecordWin);
    m_state.gameOver = 1;
    Hitung();
    m_state.tipText = tips::playerWinsTip();
    akhirmain();
}

void Controller::computer_akhir()
{
    m_model.endLabels.deadlockShown = false;
    if (m_state.tutorial.tutorialOn)
        EndTutorial();
    m_model.endLabels.result = "You lose";
    recordResult(kRecordLoss);
    m_state.gameOver = 1;
    m_state.tipText = tips::computerWinsTip();
    Hitung();
    akhirmain();
}

void Controller::deadlock()
{
    if (m_state.tutorial.tutorialOn)
        EndTutorial();
    Hitung();

    const int player = m_state.handSum.player;
    const int computer = m_state.handSum.computer;
    bool playerWins = player < computer;
    // With 12 against 12, a player holding 2 cards to the computer's 3 wins. With 12 against 12
    // and equally many cards, playerWins stays false and the computer wins.
    if (player == computer)  // equal sums: strictly fewer cards wins, else the computer
        playerWins = m_state.cardsInHand(Side::Computer) > m_state.cardsInHand(Side::Player);

    m_model.endLabels.result = playerWins ? "You win" : "You lose";
    m_model.endLabels.deadlockShown = true;
    recordResult(playerWins ? kRecordWin : kRecordLoss);
    m_state.gameOver = 1;
    m_state.tipText = tips::deadlockTip();
    akhirmain();
}

void Controller::akhirmain()
{
    m_state.gameOver = 1;
    // The timer stops and the pending reply is dropped together, so that no computer turn stays
    // due after the end.
    stopTimer();
    m_state.computerReplyPending = false;
    m_model.discardShown = false;
    m_model.focus = Focus::None;  // the Discard button is gone, and the tutorial's buttons too
    m_model.bannerShown = false;
    m_model.endLabels.shown = true;
    // Only slots still in hand are turned face up, which shows what the computer was left with.
    for (int slot = kComputerSlots.first; slot <= kComputerSlots.last; ++slot) {
        if (m_state.cards[slot].inHand())
            m_state.cards[slot].coverShown = false;
    }
}

// A finished game returns at once, so its result is not followed by a second record. This neither
// sets gameOver nor stops the timer; that is left to the caller.
void Controller::abandonRunningGame()
{
    if (m_state.gameOver != 0)
        return;
    showMessage("Aborting makes you lose this game");
    recordResult(kRecordLoss);
}

// Works on currentSlot, which must already name the card to turn up, as computerMove arranges.
void Controller::BukaCover()
{
    m_state.cards[m_state.currentSlot].coverShown = false;
}

}  // namespace tilvora
