#include "engine/controller.h"

#include "guidance/tips.h"
#include "storage/results.h"
#include "table/placement.h"

#include <numeric>

namespace tilvora {

namespace {

constexpr const char* kRefusesInput = "the main window refuses input";
constexpr const char* kButtonHidden = "the button is hidden";
constexpr const char* kStatisticsClosed = "the statistics window is not open";
constexpr const char* kInfoClosed = "the information window is not open";

}  // namespace

Controller::Controller(Host& host, Storage& storage, Random& random, ScreenMetrics screen, AppInfo app)
    : m_host(host), m_storage(storage), m_random(random), m_screen(screen), m_app(std::move(app))
{
    m_model.stacking.resize(kSlotCount);
    std::iota(m_model.stacking.begin(), m_model.stacking.end(), 0);
}

double Controller::screenFactor() const
{
    return m_model.screenSetting / 99.0 * 0.96 * (m_screen.heightTwips / 11520.0);
}

// ---- Events ----------------------------------------------------------------------------

EventResult Controller::guard(bool mainWindowEvent) const
{
    if (m_exiting)
        return EventResult::ignoredBecause("the program is ending");
    if (m_messageDepth > 0)
        return EventResult::ignoredBecause("a message box is open");
    if (mainWindowEvent && !m_model.mainEnabled)
        return EventResult::ignoredBecause(kRefusesInput);
    return EventResult::taken();
}

void Controller::start()
{
    Form_Load();
}

EventResult Controller::doubleClick(int slot)
{
    assert(slot >= 0 && slot < kSlotCount);
    if (auto refused = guard(true); refused.ignored)
        return refused;
    return k_DblClick(slot);
}

EventResult Controller::keyPress(int key)
{
    if (auto refused = guard(true); refused.ignored)
        return refused;
    const bool pressesButton = key == kKeyEnter || key == kKeySpace;
    switch (m_model.focus) {
    case Focus::Mulai:
        if (!m_model.discardShown)
            return EventResult::ignoredBecause("no game is in progress");
        // As with the double-click: a card laid from the keyboard mid-demonstration would be
        // laid a second time when the demonstration lays it.
        if (m_state.tutorial.tutorialOn)
            return EventResult::ignoredBecause("the tutorial lays the player's cards");
        return pressesButton ? mulai_Click() : mulai_KeyPress(key);
    case Focus::Hilang:
        if (!pressesButton)  // the key catcher has no click of its own
            hilang_KeyPress(key);
        return EventResult::taken();
    case Focus::CmdHow:
        if (!m_state.tutorial.tutorialOn)
            return EventResult::ignoredBecause(kButtonHidden);
        if (pressesButton)
            NextStep();
        return EventResult::taken();
    case Focus::None:
        break;
    }
    return EventResult::ignoredBecause("nothing holds the keyboard focus");
}

EventResult Controller::deliver(bool mainWindowEvent, bool shown, const char* whyNotShown,
                                void (Controller::*procedure)())
{
    if (auto refused = guard(mainWindowEvent); refused.ignored)
        return refused;
    if (!shown)
        return EventResult::ignoredBecause(whyNotShown);
    (this->*procedure)();
    return EventResult::taken();
}

EventResult Controller::clickRight()
{
    return deliver(true, m_model.gapleChoice.open, kButtonHidden, &Controller::kanan_Click);
}

EventResult Controller::clickLeft()
{
    return deliver(true, m_model.gapleChoice.open, kButtonHidden, &Controller::kiri_Click);
}

EventResult Controller::clickCancel()
{
    return deliver(true, m_model.gapleChoice.open, kButtonHidden, &Controller::canc_Click);
}

EventResult Controller::clickPassOk()
{
    const InfoWindowView& window = m_model.infoWindow;
    return deliver(false, window.shown && window.okShown, kButtonHidden, &Controller::ctrcom_Click);
}

EventResult Controller::mouseDownNext()
{
    return deliver(true, m_state.tutorial.tutorialOn, kButtonHidden, &Controller::cmdHow_MouseDown);
}

EventResult Controller::clickNext()
{
    return deliver(true, m_state.tutorial.tutorialOn, kButtonHidden, &Controller::NextStep);
}

EventResult Controller::clickStop()
{
    return deliver(true, m_state.tutorial.tutorialOn, kButtonHidden, &Controller::StopTutorial);
}

EventResult Controller::clickScreenOk()
{
    return deliver(true, m_model.screenPanelOpen, kButtonHidden, &Controller::CloseScreenPanel);
}

EventResult Controller::scroll(int value)
{
    assert(value >= 70 && value <= 99);
    if (auto refused = guard(true); refused.ignored)
        return refused;
    if (!m_model.screenPanelOpen)
        return EventResult::ignoredBecause("the scroll bar is hidden");
    scrctrl_Change(value);
    return EventResult::taken();
}

EventResult Controller::clickStatsOk()
{
    return deliver(false, m_model.statistics.shown, kStatisticsClosed, &Controller::tutuprec_Click);
}

EventResult Controller::clickStatsClear()
{
    return deliver(false, m_model.statistics.shown, kStatisticsClosed, &Controller::hapusrec_Click);
}

EventResult Controller::closeStats()
{
    // Closing by the frame gives input back as OK does.
    return deliver(false, m_model.statistics.shown, kStatisticsClosed, &Controller::tutuprec_Click);
}

EventResult Controller::clickLink()
{
    return deliver(false, m_model.infoWindow.shown, kInfoClosed, &Controller::OpenHomePage);
}

EventResult Controller::closeInfo()
{
    if (auto refused = guard(false); refused.ignored)
        return refused;
    if (!m_model.infoWindow.shown)
        return EventResult::ignoredBecause(kInfoClosed);
    if (m_model.infoWindow.okShown) {
        ctrcom_Click();  // a pass notice closed by its frame acts as its OK
        return EventResult::taken();
    }
    m_model.infoWindow = InfoWindowView{};  // the next use starts from the design state
    return EventResult::taken();
}

EventResult Controller::menu(MenuCommand command)
{
    if (auto refused = guard(true); refused.ignored)
        return refused;

    const MenuView& menus = m_model.menus;
    const auto disabled = [] { return EventResult::ignoredBecause("the menu entry is disabled"); };
    switch (command) {
    case MenuCommand::PlayerLevel1:
    case MenuCommand::PlayerLevel2:
        if (!menus.file)
            return disabled();
        setPlayerLevel(command == MenuCommand::PlayerLevel1 ? 1 : 2);
        break;
    case MenuCommand::ComputerLevel1:
    case MenuCommand::ComputerLevel2:
        if (!menus.file)
            return disabled();
        setComputerLevel(command == MenuCommand::ComputerLevel1 ? 1 : 2);
        break;
    case MenuCommand::NewGame:  // rg_Click
        if (!menus.file)
            return disabled();
        abandonRunningGame();
        restart();
        break;
    case MenuCommand::Statistics:
        if (!menus.file)
            return disabled();
        stat_Click();
        break;
    case MenuCommand::Exit:  // exit_Click
        if (!menus.file)
            return disabled();
        abandonRunningGame();
        m_exiting = true;
        m_host.quit();
        break;
    case MenuCommand::About:
        ShowAbout();
        break;
    case MenuCommand::Tips:
        ShowTips();
        break;
    case MenuCommand::Homepage:
        OpenHomePage();
        break;
    case MenuCommand::HelpScreen:
        if (!menus.helpscr)
            return disabled();
        OpenScreenPanel();
        break;
    case MenuCommand::Screen:
        if (!menus.scr)
            return disabled();
        OpenScreenPanel();
        break;
    case MenuCommand::HowTo:
        if (!menus.how)
            return disabled();
        StartTutorial();
        break;
    }
    return EventResult::taken();
}

EventResult Controller::closeMain()  // Form_Unload
{
    if (m_exiting)
        return EventResult::taken();  // Exit has run the closing step already
    if (m_messageDepth > 0)
        return EventResult::ignoredBecause("a message box is open");
    abandonRunningGame();
    m_exiting = true;
    m_host.quit();
    return EventResult::taken();
}

void Controller::tick()
{
    if (m_exiting || m_messageDepth > 0 || !m_model.timer.running)
        return;  // held back: no rule may run under an open message
    jam_Timer();
}

// ---- Shared steps ----------------------------------------------------------------------

bool Controller::layCurrentCard()
{
    stopTimer();
    const Placement placement = Cocok(m_state, m_model);
    if (!placement.laid)
        return false;
    // No glide when the player holds no card that fits the new ends.
    if (m_state.NoMatchingCard(Side::Player) == 0) {
        if (auto path = glidePath(placement.from, placement.to); !path.empty())
            m_host.cardGlides(m_state.currentSlot, path);
    }
    return true;
}

void Controller::startTimer(int intervalMs)
{
    m_model.timer = {true, intervalMs};
    m_host.startTimer(intervalMs);
}

void Controller::stopTimer()
{
    m_model.timer.running = false;
    m_host.stopTimer();
}

void Controller::showMessage(const std::string& text)
{
    ++m_messageDepth;
    m_host.showMessage(text);
    --m_messageDepth;
}

void Controller::recordResult(int mode)
{
    RecordResult(m_storage, mode, [this](const std::string& text) { showMessage(text); });
}

std::string Controller::turnText(const std::string& text) const
{
    return m_state.tutorial.tutorialOn ? text + ". Click Next" : text;
}

void Controller::showBanner(std::string text)
{
    m_state.statusText = std::move(text);
    m_model.bannerInFront = true;
    m_model.bannerShown = true;
}

}  // namespace tilvora
