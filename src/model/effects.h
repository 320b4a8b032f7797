#pragma once

// The host port as the rules use it: the turn timer kept in the window model, modal messages
// counted while they are open, and the other effects handed straight to the host.

#include "model/host.h"
#include "model/window_model.h"

#include <functional>
#include <string>
#include <vector>

namespace tilvora {

class Effects {
public:
    Effects(Host& host, WindowModel& model) : m_host(host), m_model(model) {}

    Effects(const Effects&) = delete;
    Effects& operator=(const Effects&) = delete;

    // The turn timer jam, in the model and at the host.
    void startTimer(int intervalMs);
    void stopTimer();

    // A modal message; no other event may run a rule while it is open.
    void showMessage(MessageId message);
    bool messageOpen() const { return m_messageDepth > 0; }
    // showMessage as a callback, for steps that may need to tell something.
    std::function<void(MessageId)> messenger();

    void setPointer(int x, int y, const PointerAim& aim) { m_host.setPointer(x, y, aim); }
    void openUrl(const std::string& url) { m_host.openUrl(url); }
    void quit() { m_host.quit(); }
    void cardGlides(int slot, const std::vector<TwipPoint>& path) { m_host.cardGlides(slot, path); }
    bool showsGlides() const { return m_host.showsGlides(); }

private:
    Host& m_host;
    WindowModel& m_model;
    int m_messageDepth = 0;
};

}  // namespace tilvora
