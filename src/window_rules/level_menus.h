#pragma once

// The level menus: the player's and the computer's level entries.

#include "model/subsystem.h"
#include "storage/settings.h"

namespace tilvora {

class LevelMenus : Subsystem {
public:
    LevelMenus(GameState& state, WindowModel& model, Effects& effects, SettingsKeeper& settings);

    // pl1_Click, pl2_Click, cl1_Click, cl2_Click (the player's and the computer's level
    // entries): a level chosen and saved; the caller then restarts the game without recording
    // it.
    void setPlayerLevel(PlayerLevel level);
    void setComputerLevel(ComputerLevel level);

private:
    SettingsKeeper& m_settings;
};

}  // namespace tilvora
