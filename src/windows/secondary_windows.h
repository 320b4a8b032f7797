#pragma once

// The level menus, the information window, the statistics window and the screen option panel.

#include "model/setup.h"
#include "model/subsystem.h"
#include "storage/settings.h"
#include "storage/storage.h"

namespace tilvora {

class SecondaryWindows : Subsystem {
public:
    SecondaryWindows(GameState& state, WindowModel& model, Effects& effects, Storage& storage,
                     SettingsKeeper& settings, const ScreenMetrics& screen, const AppInfo& app);

    // pl1_Click, pl2_Click, cl1_Click, cl2_Click (the player's and the computer's level
    // entries): a level chosen and saved; the caller then restarts the game without recording
    // it.
    void setPlayerLevel(int level);
    void setComputerLevel(int level);

    // The information window as the tips window, in the screen's corner.
    void ShowTips();
    // The information window as the About box.
    void ShowAbout();
    // The information window closed by its frame (not the pass notice): it starts afresh.
    void closeInfo();
    // The home page in the browser, when it is a web address.
    void OpenHomePage();

    // stat_Click: the statistics menu entry stat; the statistics window kalahmenang ("lose,
    // win") over a main window that refuses input.
    void stat_Click();
    // ShowStatistics: the counts and shares from the results file.
    void ShowStatistics();
    // hapusrec_Click ("clear the record"): both counts cleared.
    void hapusrec_Click();
    // tutuprec_Click ("close the record"): the statistics window closed.
    void tutuprec_Click();

    // The screen option panel opened from either menu entry; "HowTo&Play" is disabled meanwhile.
    void OpenScreenPanel();
    // Its OK: the panel closed and the setting saved.
    void CloseScreenPanel();
    // scrctrl_Change: the screen control scroll bar scrctrl moved; the table is laid out anew.
    void scrctrl_Change(int value);

private:
    void saveSettings();

    Storage& m_storage;
    SettingsKeeper& m_settings;
    const ScreenMetrics& m_screen;
    const AppInfo& m_app;
};

}  // namespace tilvora
