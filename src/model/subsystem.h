#pragma once

// What every subsystem of the rules works on: the game state, the window model and the
// effects, with the steps they all share.

#include "model/effects.h"
#include "model/game_state.h"
#include "model/window_model.h"

namespace tilvora {

class Subsystem {
public:
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

protected:
    Subsystem(GameState& state, WindowModel& model, Effects& effects)
        : m_state(state), m_model(model), m_effects(effects)
    {
    }
    ~Subsystem() = default;

    void startTimer(int intervalMs) { m_effects.startTimer(intervalMs); }
    void stopTimer() { m_effects.stopTimer(); }
    void showMessage(MessageId message) { m_effects.showMessage(message); }

    // Put up a banner; in the tutorial a turn's banner adds ". Click Next".
    void setBanner(Banner banner) { m_state.setBanner(banner, m_state.tutorial.tutorialOn); }
    // The turn banner tanda, in front of the table.
    void showBanner(Banner banner) { showBanner(banner, m_state.tutorial.tutorialOn); }
    void showBanner(Banner banner, bool clickNext)
    {
        m_state.setBanner(banner, clickNext);
        m_model.bannerInFront = true;
        m_model.bannerShown = true;
    }

    GameState& m_state;
    WindowModel& m_model;
    Effects& m_effects;
};

}  // namespace tilvora
