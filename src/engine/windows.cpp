// The level menus, the information window, the statistics window and the screen option panel.

#include "engine/controller.h"
#include "guidance/tips.h"
#include "storage/results.h"
#include "storage/settings.h"

namespace tilvora {

namespace {

bool isWebAddress(const std::string& url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

// ---- Levels (pl1_Click, pl2_Click, cl1_Click, cl2_Click) -------------------------------

void Controller::setPlayerLevel(int level)
{
    m_model.playerLevel = level;
    saveSettings();
    restart();  // a level change drops the game without recording it
}

void Controller::setComputerLevel(int level)
{
    m_model.computerLevel = level;
    saveSettings();
    restart();
}

void Controller::saveSettings()
{
    m_settingsUnsaved = !SaveSettings(m_storage, m_model.playerLevel, m_model.computerLevel,
                                      m_model.screenSetting);
}

// ---- The information window ------------------------------------------------------------

void Controller::ShowTips()
{
    InfoWindowView& window = m_model.infoWindow;
    window.place = {0, 0};
    window.shown = true;
    window.mode = InfoMode::Tips;
    window.title = std::string(tips::kWindowTitle);
    window.bodyShown = true;
    window.body = m_state.tipText;
    window.heading = std::string(tips::kWindowHeading);
    window.okShown = false;
}

void Controller::ShowAbout()
{
    InfoWindowView& window = m_model.infoWindow;
    window.shown = true;
    window.mode = InfoMode::About;
    window.bodyShown = false;
    window.heading = m_app.creditLine;
    window.title = "About this program";
    window.okShown = false;
}

void Controller::OpenHomePage()
{
    if (isWebAddress(m_app.homePage))
        m_host.openUrl(m_app.homePage);
}

// ---- The statistics window -------------------------------------------------------------

void Controller::stat_Click()
{
    m_model.mainEnabled = false;
    m_model.statistics.shown = true;
    ShowStatistics();
}

void Controller::ShowStatistics()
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

void Controller::hapusrec_Click()
{
    recordResult(kClearCounts);
    ShowStatistics();
}

void Controller::tutuprec_Click()
{
    m_model.statistics.shown = false;
    releaseMainWindow();
}

void Controller::releaseMainWindow()
{
    // The turn timer runs on under the statistics window, so a pass notice may have opened
    // behind it; whichever of the two closes first leaves the main window held by the other.
    const bool passNoticeOpen = m_model.infoWindow.shown && m_model.infoWindow.okShown;
    m_model.mainEnabled = !passNoticeOpen && !m_model.statistics.shown;
}

// ---- The screen option panel -----------------------------------------------------------

void Controller::OpenScreenPanel()
{
    if (m_model.screenPanelOpen)
        return;
    m_model.screenPanelOpen = true;
    m_model.menus.how = false;
    m_model.bannerInFront = false;
}

void Controller::CloseScreenPanel()
{
    m_model.menus.how = true;
    m_model.screenPanelOpen = false;
    saveSettings();
}

void Controller::scrctrl_Change(int value)
{
    // The layout is redone from the design values at the new factor: nothing compounds.
    m_model.screenSetting = value;
    m_model.scaleFactor = screenFactor();
}

}  // namespace tilvora
