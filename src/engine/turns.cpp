// The turn timer, the computer's turn, both kinds of pass and the bookkeeping after each
// computer turn.

#include "computer/computer_player.h"
#include "engine/controller.h"
#include "guidance/tips.h"
#include "table/geometry.h"

namespace tilvora {

// The computer does not move here. The timer's next tick reaches komputer through jam_Timer, which
// leaves the banner visible in between.
void Controller::handOverToComputer()
{
    showBanner(turnText("Computer's Turn"));
    startTimer(1000);
    m_state.computerReplyPending = true;
}

void Controller::jam_Timer()
{
    TutorialState& tutorial = m_state.tutorial;
    // During the demo the tick never reaches komputer directly. It either advances the demo or,
    // just after the opening card, announces the player's turn and lifts the hold on the
    // computer's turn.
    if (tutorial.demoComputerNext == 1) {
        if (tutorial.openingJustLaid != 1) {
            DemoTick();
        } else {
            showBanner(turnText("Your Turn"));
            tutorial.computerTurnHeld = 0;
        }
        return;
    }
    // A held turn leaves the timer running, so a later tick tries again.
    if (tutorial.computerTurnHeld != 0)
        return;
    m_state.statusText = turnText("Your Turn");
    komputer();
}

void Controller::komputer()
{
    // The timer is stopped before anything else, so one handover gives one computer turn.
    m_state.computerReplyPending = false;
    stopTimer();
    m_model.focus = Focus::Mulai;

    // The pass is decided before any card is chosen. If the player cannot move either, the game is
    // a deadlock and lastmove is skipped, though the computer's pass has already been counted.
    if (m_state.NoMatchingCard(Side::Computer) == 1) {
        ++m_state.passCount.computer;
        if (m_state.NoMatchingCard(Side::Player) == 1) {
            deadlock();
            return;
        }
        m_model.bannerInFront = true;
        m_state.statusText = "Computer Passes!";
        m_state.keyboardSlot = kSelectionAfterPass;
        showMessage("Computer Passes. It is now your turn.");
        m_state.statusText = turnText("Your Turn");
        if (m_state.tutorial.tutorialOn)
            m_state.tutorial.demoComputerNext = 0;
        // This tip outlasts the lastmove call below because lastmove writes no general tip while
        // the computer has no matching card.
        m_state.tipText =
            tips::computerPassTip(m_state.activeNumber[kEnd0], m_state.activeNumber[kEnd1]);
        lastmove();
        return;
    }

    if (m_state.tutorial.tutorialOn) {
        m_state.tutorial.demoComputerNext = 0;
        m_state.statusText = turnText("Your Turn");
    }
    computerMove();
    // After its last card the computer has won, so the player's pass is not checked and lastmove
    // ends the game instead.
    if (m_state.cardsLeft.computer != 0)
        playerPassCheck();
    lastmove();
}

void Controller::computerMove()
{
    --m_state.cardsLeft.computer;
    // Drawn before the choice and whatever the level, so each call uses up exactly one random
    // number.
    const double r = m_random.next();  // the move's one draw
    const auto choice = chooseComputerMove(m_state, m_model.computerLevel, r);
    if (!choice)
        return;
    // currentSlot must be set first, since BukaCover reads it to turn the card up.
    m_state.currentSlot = choice->slot;
    BukaCover();
    // The request for end 1 holds only while this card is laid; clearing it afterwards keeps it
    // from affecting a later one.
    m_state.end1RequestedByComputer = choice->end1Requested ? 1 : 0;
    layCurrentCard();
    m_state.end1RequestedByComputer = 0;
}

// Runs after the computer's move. If only the player is stuck, it opens the pass notice and the
// game waits for its OK; if both are stuck, the game ends as a deadlock.
void Controller::playerPassCheck()
{
    if (m_state.NoMatchingCard(Side::Player) == 0)
        return;
    if (m_state.NoMatchingCard(Side::Computer) == 1) {
        deadlock();
        return;
    }

    m_state.statusText = "You Pass!";
    if (m_state.tutorial.tutorialOn)
        m_state.tutorial.demoComputerNext = 1;
    m_state.keyboardSlot = kSelectionAfterPass;
    // The pass text is added to the existing tip, and this must come before the notice copies
    // tipText into its body.
    tips::appendPlayerPassTip(m_state.tipText, m_state.activeNumber[kEnd0],
                              m_state.activeNumber[kEnd1]);

    // The pass notice: the information window beside the end-0 card.
    InfoWindowView& notice = m_model.infoWindow;
    const TwipPoint endCard = m_model.cards[m_state.endCardSlot[kEnd0]].place;
    notice.place = {endCard.left + geometry::kCardWidth + 30, 1000};
    notice.shown = true;
    notice.mode = InfoMode::Pass;
    notice.title = std::string(tips::kWindowTitle);
    notice.bodyShown = true;
    notice.body = m_state.tipText;
    notice.heading = std::string(tips::kWindowHeading);
    notice.okShown = true;
    // The main window stays disabled until closePassNotice hands it back.
    m_model.mainEnabled = false;
}

void Controller::closePassNotice()
{
    InfoWindowView& notice = m_model.infoWindow;
    // Both flags are cleared before releaseMainWindow, which reads them to tell whether a pass
    // notice still holds the main window.
    notice.okShown = false;
    notice.shown = false;
    releaseMainWindow();
}

// The player's pass is counted here, when the notice is acknowledged, not when it opens. The timer
// then brings the computer's next turn, with no move by the player in between.
void Controller::ctrcom_Click()
{
    closePassNotice();
    m_model.bannerShown = true;

    startTimer(2000);
    m_state.statusText = m_state.tutorial.tutorialOn ? "Computer's turn. Click Next"
                                                     : "Computer's turn again. Wait!";
    m_state.tipText = tips::computerMovesAgainTip();
    ++m_state.passCount.player;
    m_state.computerReplyPending = true;
    lastmove();
}

void Controller::lastmove()
{
    // There is no return after the end of the game: the cardsLeft test below fails for an empty
    // computer hand, so the ending's tip is not overwritten.
    if (m_state.cardsLeft.computer == 0) {
        m_model.endLabels.deadlockShown = false;
        computer_akhir();
    }
    if (m_state.statusText != "Computer Passes!" && m_state.statusText != "You Pass!" &&
        m_state.NoMatchingCard(Side::Player) != 1 && m_state.NoMatchingCard(Side::Computer) != 1 &&
        m_state.cardsLeft.player != 0 && m_state.cardsLeft.computer != 0) {
        tips::GeneralTip(m_state.tipText, m_state.activeNumber[kEnd0], m_state.activeNumber[kEnd1]);
    }
    if (m_state.tutorial.tutorialOn)
        m_model.focus = Focus::CmdHow;
}

}  // namespace tilvora
