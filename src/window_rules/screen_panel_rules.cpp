/*
 * Keeps the screen setting in the window model while the panel is in use: a scroll rescales the
 * table at once but saves nothing, and closing the panel saves the setting along with both levels.
 */
#include "window_rules/screen_panel_rules.h"

#include "window_rules/settings_in_force.h"

namespace tilvora {

ScreenPanelRules::ScreenPanelRules(GameState& state, WindowModel& model, Effects& effects,
                                   SettingsKeeper& settings, const ScreenMetrics& screen)
    : Subsystem(state, model, effects), m_settings(settings), m_screen(screen)
{
}

void ScreenPanelRules::OpenScreenPanel()
{
    // A second opening changes nothing, so a banner brought to the front since the first stays
    // there.
    if (m_model.screenPanelOpen)
        return;
    m_model.screenPanelOpen = true;
    m_model.menus.how = false;
    m_model.bannerInFront = false;
}

void ScreenPanelRules::CloseScreenPanel()
{
    m_model.menus.how = true;
    m_model.screenPanelOpen = false;
    m_settings.save(settingsInForce(m_model));
}

void ScreenPanelRules::scrctrl_Change(int value)
{
    // The layout is redone from the design values at the new factor: nothing compounds.
    m_model.screenSetting = value;
    setScaleFactor(m_model, screenFactor(value, m_screen));
}

}  // namespace tilvora
