#include "windows/secondary_windows.h"

#include "model/layout.h"
#include "storage/results.h"

namespace tilvora {

SecondaryWindows::SecondaryWindows(GameState& state, WindowModel& model, Effects& effects,
                                   Storage& storage, SettingsKeeper& settings,
                                   const ScreenMetrics& screen, const AppInfo& app)
    : Subsystem(state, model, effects),
      m_storage(storage),
      m_settings(settings),
      m_screen(screen),
      m_app(app)
{
}

// ---- Levels (pl1_Click, pl2_Click, cl1_Click, cl2_Click) -------------------------------

void SecondaryWindows::setPlayerLevel(int level)
{
    m_model.playerLevel = level;
    saveSettings();
}

void SecondaryWindows::setComputerLevel(int level)
{
    m_model.computerLevel = level;
    saveSettings();
}

void SecondaryWindows::saveSettings()
{
    m_settings.save({m_model.playerLevel, m_model.computerLevel, m_model.screenSetting});
}

// ---- The information window ------------------------------------------------------------

void SecondaryWindows::ShowTips()
{
    InfoWindowView& window = m_model.infoWindow;
    window.place = layout::kTipsWindowPlace;
    window.placeAgain();  // in the corner every time, even where it already is
    window.showTips(InfoMode::Tips, m_state.tipText);
}

void SecondaryWindows::ShowAbout()
{
    InfoWindowView& window = m_model.infoWindow;
    // The About box stays where the window is, or was last, unless it starts afresh.
    if (!window.shown && window.fresh)
        window.placeAgain();
    window.fresh = false;
    window.shown = true;
    window.mode = InfoMode::About;
    window.bodyShown = false;
    window.heading = m_app.creditLine;
    window.title = texts::kAboutTitle;
    window.okShown = false;
}

void SecondaryWindows::closeInfo()
{
    // The next use starts from the design state, at the design place.
    InfoWindowView& window = m_model.infoWindow;
    const int placement = window.placement;
    window = InfoWindowView{};
    window.placement = placement;
}

void SecondaryWindows::OpenHomePage()
{
    if (isWebAddress(m_app.homePage))
        m_effects.openUrl(m_app.homePage);
}

// ---- The statistics window -------------------------------------------------------------

void SecondaryWindows::stat_Click()
{
    m_model.mainEnabled = false;
    m_model.statistics.shown = true;
    ShowStatistics();
}

void SecondaryWindows::ShowStatistics()
{
    // An unreadable file leaves what the labels showed before.
    if (const auto statistics = readStatistics(m_storage)) {
        StatisticsView& view = m_model.statistics;
        view.wins = statistics->wins;
        view.loses = statistics->loses;
        view.pwins = statistics->pwins;
        view.ploses = statistics->ploses;
    }
}

void SecondaryWindows::hapusrec_Click()
{
    RecordResult(m_storage, kClearCounts, m_effects.messenger());
    ShowStatistics();
}

void SecondaryWindows::tutuprec_Click()
{
    m_model.statistics.shown = false;
    releaseMainWindow(m_model);
}

// ---- The screen option panel -----------------------------------------------------------

void SecondaryWindows::OpenScreenPanel()
{
    if (m_model.screenPanelOpen)
        return;
    m_model.screenPanelOpen = true;
    m_model.menus.how = false;
    m_model.bannerInFront = false;
}

void SecondaryWindows::CloseScreenPanel()
{
    m_model.menus.how = true;
    m_model.screenPanelOpen = false;
    saveSettings();
}

void SecondaryWindows::scrctrl_Change(int value)
{
    // The layout is redone from the design values at the new factor: nothing compounds.
    m_model.screenSetting = value;
    setScaleFactor(m_model, screenFactor(value, m_screen));
}

}  // namespace tilvora
