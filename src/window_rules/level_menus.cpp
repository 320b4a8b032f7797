/*
 * Puts the chosen level into the window model before saving, because the saved settings are read
 * back from that model, together with the other level and the screen setting.
 */
#include "window_rules/level_menus.h"

#include "window_rules/settings_in_force.h"

namespace tilvora {

LevelMenus::LevelMenus(GameState& state, WindowModel& model, Effects& effects,
                       SettingsKeeper& settings)
    : Subsystem(state, model, effects), m_settings(settings)
{
}

void LevelMenus::setPlayerLevel(PlayerLevel level)
{
    m_model.playerLevel = level;
    m_settings.save(settingsInForce(m_model));
}

void LevelMenus::setComputerLevel(ComputerLevel level)
{
    m_model.computerLevel = level;
    m_settings.save(settingsInForce(m_model));
}

}  // namespace tilvora
