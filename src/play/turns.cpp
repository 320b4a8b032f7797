#include "play/turns.h"

#include "computer/computer_player.h"
#include "model/layout.h"
#include "model/tips.h"
#include "table/placement.h"

namespace tilvora {

Turns::Turns(GameState& state, WindowModel& model, Effects& effects, Random& random, Ending& ending,
             Steps& steps)
    : Subsystem(state, model, effects), m_random(random), m_ending(ending), m_steps(steps)
{
}

void Turns::jam_Timer()
{
    TutorialState& tutorial = m_state.tutorial;
    if (tutorial.demoComputerNext == 1) {
        if (tutorial.openingJustLaid != 1) {
            m_steps.demoTick();
        } else {
            showBanner(turnText(texts::kYourTurn));
            tutorial.computerTurnHeld = 0;
        }
        return;
    }
    if (tutorial.computerTurnHeld != 0)
        return;
    m_state.statusText = turnText(texts::kYourTurn);
    komputer();
}

void Turns::komputer()
{
    m_state.computerReplyPending = false;
    stopTimer();
    m_model.focus = Focus::Mulai;

    if (m_state.NoMatchingCard(Side::Computer) == 1) {
        ++m_state.passCount.computer;
        if (m_state.NoMatchingCard(Side::Player) == 1) {
            m_ending.deadlock();
            return;
        }
        m_model.bannerInFront = true;
        m_state.statusText = texts::kComputerPassesBanner;
        m_state.keyboardSlot = kSelectionAfterPass;
        showMessage(texts::kComputerPassesMessage);
        m_state.statusText = turnText(texts::kYourTurn);
        if (m_state.tutorial.tutorialOn)
            m_state.tutorial.demoComputerNext = 0;
        m_state.tipText =
            tips::computerPassTip(m_state.activeNumber[kEnd0], m_state.activeNumber[kEnd1]);
        lastmove();
        return;
    }

    if (m_state.tutorial.tutorialOn) {
        m_state.tutorial.demoComputerNext = 0;
        m_state.statusText = turnText(texts::kYourTurn);
    }
    computerMove();
    if (m_state.cardsLeft.computer != 0)
        playerPassCheck();
    lastmove();
}

void Turns::computerMove()
{
    --m_state.cardsLeft.computer;
    const double r = m_random.next();  // the move's one draw
    const auto choice = chooseComputerMove(m_state, m_model.computerLevel, r);
    if (!choice)
        return;
    m_state.currentSlot = choice->slot;
    BukaCover();
    m_state.end1RequestedByComputer = choice->end1Requested ? 1 : 0;
    layCurrentCard(m_state, m_model, m_effects);
    m_state.end1RequestedByComputer = 0;
}

void Turns::BukaCover()
{
    m_state.cards[m_state.currentSlot].coverShown = false;
}

void Turns::playerPassCheck()
{
    if (m_state.NoMatchingCard(Side::Player) == 0)
        return;
    if (m_state.NoMatchingCard(Side::Computer) == 1) {
        m_ending.deadlock();
        return;
    }

    m_state.statusText = texts::kYouPass;
    if (m_state.tutorial.tutorialOn)
        m_state.tutorial.demoComputerNext = 1;
    m_state.keyboardSlot = kSelectionAfterPass;
    tips::appendPlayerPassTip(m_state.tipText, m_state.activeNumber[kEnd0],
                              m_state.activeNumber[kEnd1]);

    // The pass notice: the information window beside the end-0 card.
    InfoWindowView& notice = m_model.infoWindow;
    const TwipPoint endCard = m_model.cards[m_state.endCardSlot[kEnd0]].place;
    const TwipPoint place{endCard.left + layout::kCardWidth + layout::kPassNoticeGap,
                          layout::kPassNoticeTop};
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
    m_state.statusText = m_state.tutorial.tutorialOn ? texts::kComputersTurnClickNext
                                                     : texts::kComputersTurnAgain;
    m_state.tipText = tips::computerMovesAgainTip();
    ++m_state.passCount.player;
    m_state.computerReplyPending = true;
    lastmove();
}

void Turns::lastmove()
{
    if (m_state.cardsLeft.computer == 0) {
        m_model.endLabels.deadlockShown = false;
        m_ending.computer_akhir();
    }
    if (m_state.statusText != texts::kComputerPassesBanner && m_state.statusText != texts::kYouPass &&
        m_state.NoMatchingCard(Side::Player) != 1 && m_state.NoMatchingCard(Side::Computer) != 1 &&
        m_state.cardsLeft.player != 0 && m_state.cardsLeft.computer != 0) {
        tips::GeneralTip(m_state.tipText, m_state.activeNumber[kEnd0], m_state.activeNumber[kEnd1]);
    }
    if (m_state.tutorial.tutorialOn)
        m_model.focus = Focus::CmdHow;
}

}  // namespace tilvora
