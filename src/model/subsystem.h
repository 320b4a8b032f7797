#pragma once

// What every subsystem of the rules works on: the game state, the window model and the
// effects, with the steps they all share.

#include "model/effects.h"
#include "model/game_state.h"
#include "model/texts.h"
#include "model/window_model.h"

#include <string>
#include <string_view>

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
    void showMessage(std::string_view text) { m_effects.showMessage(text); }

    // The turn banner tanda, in front of the table.
    void showBanner(std::string text)
    {
        m_state.statusText = std::move(text);
        m_model.bannerInFront = true;
        m_model.bannerShown = true;
    }
    // A turn's banner text; the tutorial adds ". Click Next".
    std::string turnText(std::string_view text) const
    {
        std::string result(text);
        if (m_state.tutorial.tutorialOn)
            result += texts::kClickNextSuffix;
        return result;
    }

    GameState& m_state;
    WindowModel& m_model;
    Effects& m_effects;
};

}  // namespace tilvora
