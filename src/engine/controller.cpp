#include "engine/controller.h"

namespace tilvora {

Controller::Controller(Host& host, Storage& storage, Random& random, ScreenMetrics screen, AppInfo app)
    : m_host(host), m_storage(storage), m_random(random), m_screen(screen), m_app(std::move(app))
{
}

void Controller::start() {}
EventResult Controller::doubleClick(int) { return EventResult::taken(); }
EventResult Controller::keyPress(int) { return EventResult::taken(); }
EventResult Controller::clickRight() { return EventResult::taken(); }
EventResult Controller::clickLeft() { return EventResult::taken(); }
EventResult Controller::clickCancel() { return EventResult::taken(); }
EventResult Controller::clickPassOk() { return EventResult::taken(); }
EventResult Controller::mouseDownNext() { return EventResult::taken(); }
EventResult Controller::clickNext() { return EventResult::taken(); }
EventResult Controller::clickStop() { return EventResult::taken(); }
EventResult Controller::clickScreenOk() { return EventResult::taken(); }
EventResult Controller::scroll(int) { return EventResult::taken(); }
EventResult Controller::clickStatsOk() { return EventResult::taken(); }
EventResult Controller::clickStatsClear() { return EventResult::taken(); }
EventResult Controller::clickLink() { return EventResult::taken(); }
EventResult Controller::menu(MenuCommand) { return EventResult::taken(); }
EventResult Controller::closeMain() { return EventResult::taken(); }
EventResult Controller::closeInfo() { return EventResult::taken(); }
EventResult Controller::closeStats() { return EventResult::taken(); }
void Controller::tick() {}
double Controller::screenFactor() const
{
    return m_model.screenSetting / 99.0 * 0.96 * (m_screen.heightTwips / 11520.0);
}

}  // namespace tilvora
