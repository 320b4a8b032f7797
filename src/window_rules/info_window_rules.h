#pragma once

// The information window's rules: the tips window, the About box and the home page link.

#include "model/setup.h"
#include "model/subsystem.h"

namespace tilvora {

class InfoWindowRules : Subsystem {
public:
    InfoWindowRules(GameState& state, WindowModel& model, Effects& effects, const AppInfo& app);

    // The information window as the tips window, in the screen's corner.
    void ShowTips();
    // The information window as the About box.
    void ShowAbout();
    // The information window closed by its frame (not the pass notice): it starts afresh.
    void closeInfo();
    // The home page in the browser, when it is a web address.
    void OpenHomePage();

private:
    const AppInfo& m_app;
};

}  // namespace tilvora
