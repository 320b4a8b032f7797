#pragma once

// What the settings file is to hold: the levels and the screen setting that the window model
// shows, read in one place for the level menus and the screen option panel.

#include "model/window_model.h"
#include "storage/settings.h"

namespace tilvora {

inline Settings settingsInForce(const WindowModel& model)
{
    return {model.playerLevel, model.computerLevel, model.screenSetting};
}

}  // namespace tilvora
