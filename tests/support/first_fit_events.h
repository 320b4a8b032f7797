#pragma once

// The first-fit player at the controller: one event a window could deliver now.

#include "engine/controller.h"
#include "support/first_fit.h"

namespace tilvora::testing {

// Answers a message, lets the turn timer tick, lays the Gaple card at the right end, or lays
// the first card that fits, whichever the game waits for; nothing when it waits for none.
inline void stepFirstFit(Controller& controller)
{
    const WindowModel& m = controller.model();
    if (m.infoWindow.okShown)
        controller.clickPassOk();
    else if (m.timer.running)
        controller.tick();
    else if (m.gapleChoice.open)
        controller.clickRight();
    else if (const auto slot = firstFittingSlot(controller.state()))
        controller.doubleClick(*slot);
}

}  // namespace tilvora::testing
