#pragma once

// The how-to-play tutorial: a guided game in which "NEXT >" makes each move happen, the
// player's moves demonstrated with the real mouse pointer.

#include "model/random.h"
#include "model/setup.h"
#include "model/subsystem.h"
#include "play/deal.h"
#include "play/ending.h"
#include "play/turns.h"

namespace tilvora {

class Tutorial : Subsystem {
public:
    Tutorial(GameState& state, WindowModel& model, Effects& effects, Random& random,
             const ScreenMetrics& screen, Deal& deal, Turns& turns, Ending& ending);

    // "HowTo&Play": a new game under the tutorial, the File and screen menus disabled.
    void StartTutorial();
    // NextStep: "NEXT >" pressed: the computer's move, or the demonstration of the player's.
    void NextStep();
    // cmdHow_MouseDown: the mouse button down on "NEXT >"; the next glide starts there.
    void cmdHow_MouseDown();
    // One tick of the pointer's glide and, at its end, the demonstrated card laid.
    void DemoTick();
    // The tutorial's "Stop": the tutorial ends and a new game starts.
    void StopTutorial();
    // EndTutorial (how_hilang, "the how-to gone"): the tutorial's flags cleared, the menus back.
    void EndTutorial();

    // MouseMv ("mouse move"): mark the numbers of the card in slot that match, aim the glide
    // at it, and name it the card demonstrated (currentSlot).
    void MouseMv(int slot);
    // MoveMouse: put the pointer at (x, y) in screen pixels, halves to the even neighbour.
    void MoveMouse(float x, float y, const PointerAim& aim);

private:
    Random& m_random;
    const ScreenMetrics& m_screen;
    Deal& m_deal;
    Turns& m_turns;
    Ending& m_ending;
};

}  // namespace tilvora
