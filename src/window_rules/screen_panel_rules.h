#pragma once

// The screen option panel's rules: the screen setting, which scales the whole table.

#include "model/setup.h"
#include "model/subsystem.h"
#include "storage/settings.h"

namespace tilvora {

class ScreenPanelRules : Subsystem {
public:
    ScreenPanelRules(GameState& state, WindowModel& model, Effects& effects,
                     SettingsKeeper& settings, const ScreenMetrics& screen);

    // The screen option panel opened from either menu entry; "HowTo&Play" is disabled meanwhile.
    void OpenScreenPanel();
    // Its OK: the panel closed and the setting saved.
    void CloseScreenPanel();
    // scrctrl_Change: the screen control scroll bar scrctrl moved; the table is laid out anew.
    void scrctrl_Change(int value);

private:
    SettingsKeeper& m_settings;
    const ScreenMetrics& m_screen;
};

}  // namespace tilvora
