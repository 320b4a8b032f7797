/*
 * Updates the window model or the open-message count before calling the host, so code run
 * meanwhile sees it.
 */
#include "model/effects.h"

#include "model/texts.h"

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

void Effects::showMessage(MessageId message)
{
    ++m_messageDepth;
    m_host.showMessage(message, std::string(texts::messageText(message)));
    --m_messageDepth;
}

std::function<void(MessageId)> Effects::messenger()
{
    // Captures this, so the callback must not outlive the Effects object.
    return [this](MessageId message) { showMessage(message); };
}

}  // namespace tilvora
