/*
 * Plays the computer's turn when the turn timer ticks: jam_Timer calls komputer, which stops the
 * timer and either passes or lays one card. After a card, playerPassCheck tests whether the player
 * can answer; if not, the pass notice disables the main window until ctrcom_Click counts the pass
 * and starts the timer for another computer turn. When neither side can move, the game goes to
 * Ending as a deadlock. lastmove closes the turn and ends the game once the computer has no cards
 * left.
 */
#include "play/turns.h"

#include "computer/computer_player.h"
#include "model/layout.h"
#include "model/tips.h"
#include "table/placement.h"

namespace tilvora {

Turns::Turns(GameState& state, WindowModel& model, Effects& effects, Random& random, Ending& ending,
             BestPlay& bestPlay, Steps& steps)
    : Subsystem(state, model, effects),
      m_random(random),
      m_ending(ending),
      m_bestPlay(bestPlay),
      m_steps(steps)
{
}

void Turns::jam_Timer()
{
    TutorialState& tutorial = m_state.tutorial;
    if (tutorial.demoComputerNext) {
        if (!tutorial.openingJustLaid) {
            m_steps.demoTick();
        } else {
            showBanner(Banner::YourTurn);
            tutorial.computerTurnHeld = false;
        }
        return;
    }
    // A held turn leaves the timer running, so a later tick asks again.
    if (tutorial.computerTurnHeld)
        return;
    setBanner(Banner::YourTurn);
    komputer();
}

void Turns::komputer()
{
    m_state.computerReplyPending = false;
    // One reply is one turn: the timer stays off until the player's next card or ctrcom_Click
    // starts it again.
    stopTimer();
    m_model.focus = Focus::Mulai;

    if (m_state.NoMatchingCard(Side::Computer)) {
        // Counted and logged before the deadlock check, so a pass that ends the game is recorded
        // too.
        ++m_state.passCount.computer;
        m_state.moveLog.add({Side::Computer, true});
        if (m_state.NoMatchingCard(Side::Player)) {
            m_ending.deadlock();
            return;
        }
        m_model.bannerInFront = true;
        setBanner(Banner::ComputerPasses);
        m_state.keyboardSlot = kSelectionAfterPass;
        showMessage(MessageId::ComputerPasses);
        setBanner(Banner::YourTurn);
        if (m_state.tutorial.tutorialOn)
            m_state.tutorial.demoComputerNext = false;
        m_state.tipText =
            tips::computerPassTip(m_state.activeNumber[kEnd0], m_state.activeNumber[kEnd1]);
        lastmove();
        return;
    }

    if (m_state.tutorial.tutorialOn) {
        m_state.tutorial.demoComputerNext = false;
        setBanner(Banner::YourTurn);
    }
    computerMove();
    // After its last card the computer has won. A pass check now could open the notice or score a
    // deadlock before lastmove ends the game.
    if (m_state.cardsLeft.computer != 0)
        playerPassCheck();
    lastmove();
}

void Turns::computerMove()
{
    --m_state.cardsLeft.computer;
    const double r = m_random.next();  // the move's one draw, taken at level 3 too
    const ComputerLevel level = m_model.computerLevel;
    const auto choice = level == ComputerLevel::Level3 ? m_bestPlay.choose(m_state, Side::Computer)
                                                       : chooseComputerMove(m_state, level, r);
    if (!choice)
        return;
    BukaCover(choice->slot);
    layCard(m_state, m_model, m_effects, choice->slot, choice->end1Requested);
}

void Turns::BukaCover(int slot)
{
    m_state.cards[slot].coverShown = false;
}

void Turns::playerPassCheck()
{
    if (!m_state.NoMatchingCard(Side::Player))
        return;
    if (m_state.NoMatchingCard(Side::Computer)) {
        m_ending.deadlock();
        return;
    }

    setBanner(Banner::YouPass);
    if (m_state.tutorial.tutorialOn)
        m_state.tutorial.demoComputerNext = true;
    m_state.keyboardSlot = kSelectionAfterPass;
    tips::appendPlayerPassTip(m_state.tipText, m_state.activeNumber[kEnd0],
                              m_state.activeNumber[kEnd1]);

    // The pass notice: the information window beside the end-0 card.
    InfoWindowView& notice = m_model.infoWindow;
    const TwipPoint endCard = m_model.cards[m_state.endCardSlot[kEnd0]].place;
    const TwipPoint place{endCard.left + layout::kCardWidth + layout::kPassNoticeGap,
                          layout::kPassNoticeTop};
    // The old place is compared before it is overwritten below; a pass notice already shown at the
    // same spot needs no new placing.
    if (!notice.shown || notice.mode != InfoMode::Pass || !(notice.place == place))
        notice.placeAgain();
    notice.place = place;
    notice.showTips(InfoMode::Pass, m_state.tipText);
    m_model.mainEnabled = false;
}

void Turns::closePassNotice()
{
    InfoWindowView& notice = m_model.infoWindow;
    notice.okShown = false;
    notice.shown = false;
    releaseMainWindow(m_model);
}

void Turns::ctrcom_Click()
{
    closePassNotice();
    m_model.bannerShown = true;

    startTimer(layout::kPassAgainInterval);
    setBanner(Banner::ComputersTurnAgain);
    m_state.tipText = tips::computerMovesAgainTip();
    // The pass counts on this click, not when playerPassCheck opens the notice.
    ++m_state.passCount.player;
    m_state.moveLog.add({Side::Player, true});
    m_state.computerReplyPending = true;
    lastmove();
}

void Turns::lastmove()
{
    if (m_state.cardsLeft.computer == 0) {
        m_model.endLabels.deadlockShown = false;
        m_ending.computer_akhir();
    }
    // These tests also protect a tip set just before: after computer_akhir the computer's count is
    // 0, and after a deadlock or a player's pass the player has no matching card, so GeneralTip
    // does not run.
    if (m_state.banner != Banner::ComputerPasses && m_state.banner != Banner::YouPass
        && !m_state.NoMatchingCard(Side::Player) && !m_state.NoMatchingCard(Side::Computer)
        && m_state.cardsLeft.player != 0 && m_state.cardsLeft.computer != 0) {
        tips::GeneralTip(m_state.tipText, m_state.activeNumber[kEnd0], m_state.activeNumber[kEnd1]);
    }
    if (m_state.tutorial.tutorialOn)
        m_model.focus = Focus::CmdHow;
}

}  // namespace tilvora
