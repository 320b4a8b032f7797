#pragma once

// Test doubles for the core's ports: the host and the random generator. The files in memory
// are the core's own MemoryStorage, whose writes can be made to fail.

#include "model/host.h"
#include "model/random.h"
#include "storage/memory_storage.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tilvora::testing {

// Records every call the core makes of its host.
struct RecordingHost final : Host {
    struct Pointer {
        int x;
        int y;
        PointerAim aim;
    };

    std::vector<std::string> messages;
    std::vector<MessageId> messageIds;  // which message each was
    std::vector<Pointer> pointers;
    std::vector<std::string> urls;
    std::vector<std::pair<int, std::vector<TwipPoint>>> glides;
    int quits = 0;
    int timerStarts = 0;
    std::function<void(const std::string&)> onMessage;  // runs while the message is open

    void showMessage(MessageId message, const std::string& text) override
    {
        messages.push_back(text);
        messageIds.push_back(message);
        if (onMessage)
            onMessage(text);
    }
    void startTimer(int) override { ++timerStarts; }
    void stopTimer() override {}
    void setPointer(int x, int y, const PointerAim& aim) override
    {
        pointers.push_back({x, y, aim});
    }
    void openUrl(const std::string& url) override { urls.push_back(url); }
    void quit() override { ++quits; }
    void cardGlides(int slot, const std::vector<TwipPoint>& path) override
    {
        glides.emplace_back(slot, path);
    }
};

// Hands out the given draws in order, then the fallback.
struct ScriptedRandom final : Random {
    std::deque<double> draws;
    double fallback = 0.75;

    void reseed(double) override {}
    double next() override
    {
        if (draws.empty())
            return fallback;
        const double r = draws.front();
        draws.pop_front();
        return r;
    }
};

}  // namespace tilvora::testing
