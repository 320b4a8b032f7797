/*
 * Runs a guided game in which a timer glides the mouse pointer to the player's card. NextStep
 * either plays the computer's move at once or picks a fitting card and gives it to MouseMv, which
 * aims the glide and starts the timer; DemoTick then advances it step by step and finally lays the
 * card. The flags in the shared tutorial state link these calls: demoRunning holds off further
 * presses during a glide, and demoComputerNext turns the next press into the computer's move.
 */
#include "guidance/tutorial.h"

#include "model/hand_sets.h"
#include "model/layout.h"
#include "model/tips.h"
#include "table/placement.h"

#include <cmath>

namespace tilvora {

Tutorial::Tutorial(GameState& state, WindowModel& model, Effects& effects, Random& random,
                   const ScreenMetrics& screen, Deal& deal, Turns& turns, Ending& ending)
    : Subsystem(state, model, effects),
      m_random(random),
      m_screen(screen),
      m_deal(deal),
      m_turns(turns),
      m_ending(ending)
{
}

void Tutorial::StartTutorial()
{
    TutorialState& tutorial = m_state.tutorial;
    // The flags are set before the restart below, so the new deal already runs with the tutorial
    // on and the computer's turn held.
    tutorial.tutorialOn = true;
    tutorial.tutorialFresh = true;
    tutorial.demoComputerNext = false;
    tutorial.demoRunning = false;
    tutorial.computerTurnHeld = true;
    m_deal.restart();  // the game in progress is dropped and not recorded
    m_model.menus.file = false;
    m_model.menus.scr = false;
    m_model.menus.helpscr = false;
}

void Tutorial::StopTutorial()
{
    // The timer stops first, so no tick of an unfinished glide reaches the new game. The flags are
    // cleared before the restart, which therefore deals an ordinary game.
    stopTimer();
    EndTutorial();
    m_deal.restart();
}

void Tutorial::EndTutorial()
{
    TutorialState& tutorial = m_state.tutorial;
    tutorial.tutorialOn = false;
    tutorial.tutorialFresh = false;
    // The whole menu view goes back to its defaults, not just the three entries that StartTutorial
    // switched off.
    m_model.menus = MenuView{};
    tutorial.demoComputerNext = false;
    tutorial.demoRunning = false;
    tutorial.computerTurnHeld = false;
    if (m_model.focus == Focus::CmdHow)
        m_model.focus = Focus::None;
}

void Tutorial::cmdHow_MouseDown()
{
    TutorialState& tutorial = m_state.tutorial;
    // Without this call the next glide starts from the last demonstrated card, because DemoTick
    // moves the start there when it lays one.
    tutorial.pointerStartX = layout::kNextButtonPointerX;
    tutorial.pointerStartY = layout::kNextButtonPointerY;
    tutorial.pointerFromNextButton = true;
}

void Tutorial::NextStep()
{
    TutorialState& tutorial = m_state.tutorial;
    tips::startAfresh(m_state.tipText);

    // A press during a demonstration only refreshes the tip: the card is still on its way.
    if (tutorial.demoRunning)
        return;

    // The computer's move is due, or its timed answer to the player's 0-0 card has not come
    // yet: it comes now, before any move of the player's is shown.
    if (tutorial.demoComputerNext || m_state.computerReplyPending) {
        tips::appendComputerHasMoved(m_state.tipText);
        m_turns.komputer();
        return;
    }

    // A draw of 0.7 gives 1.4 and searches forward, 0.3 gives 0.6 and searches the other way. The
    // number is drawn even when no card turns out to fit.
    const bool forward = 2 * m_random.next() > 1;
    const SlotSet fitting = fittingSlots(m_state, Side::Player);
    if (fitting == 0)
        return;  // nothing fits: there is no move to demonstrate

    tutorial.openingJustLaid = false;
    tutorial.demoComputerNext = true;
    // Any timer still running is stopped before the glide is set up; MouseMv starts it again at
    // the pointer's own interval.
    stopTimer();
    tutorial.demoRunning = true;
    MouseMv(firstSlot(fitting, forward));
}

void Tutorial::MouseMv(int slot)
{
    TutorialState& tutorial = m_state.tutorial;
    m_state.currentSlot = slot;  // the demonstrated card, laid at the glide's end
    const Card& card = m_state.cards[slot];
    const double scale = screenFactor(m_model.screenSetting, m_screen);
    const TwipPoint place = m_model.cards[slot].place;

    struct Case {
        bool matches;
        bool topNumber;
        int end;
    };
    // The order decides when several match: end 0 before end 1, and the top number before the
    // bottom. A card with 3 over 5, with 3 active at end 0 and 5 at end 1, matches twice, but only
    // its 3 is marked. The end found here serves the marking alone; layCard is later given just
    // the slot.
    const Case cases[] = {
        {card.topNumber == m_state.activeNumber[kEnd0], true, kEnd0},
        {card.bottomNumber == m_state.activeNumber[kEnd0], false, kEnd0},
        {card.topNumber == m_state.activeNumber[kEnd1], true, kEnd1},
        {card.bottomNumber == m_state.activeNumber[kEnd1], false, kEnd1},
    };
    for (const Case& c : cases) {
        if (!c.matches)
            continue;
        CardView& view = m_model.cards[slot];
        (c.topNumber ? view.topColour : view.bottomColour) = Colour::Red;

        // The end card shows the active number on its far half: the top one on an upward
        // stretch of the arm.
        const int n = m_state.armLength[c.end];
        CardView& endCard = m_model.cards[m_state.endCardSlot[c.end]];
        // An arm with no cards has no end card to mark.
        if (n > 0) {
            const bool farIsTop = armPlace(c.end, n).upward;
            (farIsTop ? endCard.topColour : endCard.bottomColour) = Colour::Red;
        }

        const double top = place.top * scale;
        // The pointer aims at the half that matches: the card's top edge for the top number, half
        // a card lower for the bottom one.
        const double half = c.topNumber ? 0 : layout::kCardHeight * scale / 2;
        tutorial.pointerOffsetY =
            (top + half + layout::kPointerInsideEdge) * layout::kPointerUnitsPerTwipY
            - tutorial.pointerStartY;
        tutorial.demoTopNumber = c.topNumber;
        break;
    }

    tutorial.pointerStep = 0;
    // The offsets are distances from the start point, so start plus offset is the target that
    // DemoTick works out again on each tick.
    tutorial.pointerOffsetX =
        (place.left * scale + layout::kPointerInsideEdge) * layout::kPointerUnitsPerTwipX
        - tutorial.pointerStartX;
    startTimer(layout::kPointerStepInterval);
}

void Tutorial::DemoTick()
{
    TutorialState& tutorial = m_state.tutorial;
    const int step = ++tutorial.pointerStep;
    // One step covers about 10 pointer units: offsets of 300 and 400 make a distance of 500 and 50
    // steps. A distance under 10 gives no glide steps, and since the count starts at 1 the
    // division by glideSteps below is then never reached.
    const int glideSteps =
        static_cast<int>(std::hypot(tutorial.pointerOffsetX, tutorial.pointerOffsetY) / 10);
    const double k = layout::kTwipsPerPixel / m_screen.twipsPerPixelX;
    const double targetX = tutorial.pointerStartX + tutorial.pointerOffsetX;
    const double targetY = tutorial.pointerStartY + tutorial.pointerOffsetY;

    PointerAim aim;
    aim.fromNextButton = tutorial.pointerFromNextButton;
    aim.fromSlot = tutorial.lastDemoSlot;
    aim.fromTopNumber = tutorial.lastDemoTopNumber;
    aim.slot = m_state.currentSlot;
    aim.topNumber = tutorial.demoTopNumber;

    const auto away = [&] {
        aim.kind = PointerAim::Kind::Away;
        MoveMouse(static_cast<float>(layout::kPointerOffScreen * k),
                  static_cast<float>(layout::kPointerOffScreen * k), aim);
    };
    const auto onCard = [&] {
        aim.kind = PointerAim::Kind::OnCard;
        MoveMouse(static_cast<float>(targetX * k), static_cast<float>(targetY * k), aim);
    };

    // After the glide the pointer blinks on the card before it is laid. With 50 glide steps it is
    // away at 51 and 52, on the card at 53, away at 54 and 55, back at 56, left alone from 57 to
    // 59, and the card is laid at 60. Later ticks match no branch and only raise the counter.
    if (step <= glideSteps) {
        const double progress = static_cast<double>(step) / glideSteps;
        aim.kind = PointerAim::Kind::Glide;
        aim.progress = progress;
        MoveMouse(
            static_cast<float>((tutorial.pointerStartX + tutorial.pointerOffsetX * progress) * k),
            static_cast<float>((tutorial.pointerStartY + tutorial.pointerOffsetY * progress) * k),
            aim);
    } else if (step < glideSteps + 3) {
        away();
    } else if (step == glideSteps + 3) {
        onCard();
    } else if (step < glideSteps + 6) {
        away();
    } else if (step == glideSteps + 6) {
        onCard();
    } else if (step == glideSteps + 10) {
        // The target becomes the start of the next glide, and the slot and half are kept so that
        // its aim can name the card it leaves.
        tutorial.pointerStartX += tutorial.pointerOffsetX;
        tutorial.pointerStartY += tutorial.pointerOffsetY;
        tutorial.pointerFromNextButton = false;
        tutorial.lastDemoSlot = m_state.currentSlot;
        tutorial.lastDemoTopNumber = tutorial.demoTopNumber;
        tutorial.demoRunning = false;
        tutorial.tutorialFresh = false;

        const int slot = m_state.currentSlot;
        const bool laid = layCard(m_state, m_model, m_effects, slot);
        setBanner(Banner::ComputersTurn);
        const Card& card = m_state.cards[slot];
        m_state.tipText = tips::demonstratedCardTip(card.topNumber, card.bottomNumber);
        if (laid) {
            // The count is lowered before the ending is checked, so player_akhir sees the hand
            // without this card. Both are skipped when layCard reports that nothing was laid.
            --m_state.cardsLeft.player;
            m_ending.player_akhir();
        }
    }
}

// Rounding follows the current floating-point mode, to nearest by default, so 2.5 becomes 2 and
// 3.5 becomes 4.
void Tutorial::MoveMouse(float x, float y, const PointerAim& aim)
{
    // Halves go to the even neighbour.
    m_effects.setPointer(static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y)),
                         aim);
}

}  // namespace tilvora
