#include "model/effects.h"

namespace tilvora {

void Effects::startTimer(int intervalMs)
{
    m_model.timer = {true, intervalMs};
    m_host.startTimer(intervalMs);
}

void Effects::stopTimer()
{
    m_model.timer.running = false;
    m_host.stopTimer();
}

void Effects::showMessage(std::string_view text)
{
    ++m_messageDepth;
    m_host.showMessage(std::string(text));
    --m_messageDepth;
}

std::function<void(const std::string&)> Effects::messenger()
{
    return [this](const std::string& text) { showMessage(text); };
}

}  // namespace tilvora
