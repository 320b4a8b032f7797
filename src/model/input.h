#pragma once

// What an input event delivers, and what became of it.

#include <string>
#include <utility>

namespace tilvora {

// What became of one input event: taken, or ignored (nothing changed) with the reason.
struct EventResult {
    bool ignored = false;
    std::string reason;

    static EventResult taken() { return {}; }
    static EventResult ignoredBecause(std::string why) { return {true, std::move(why)}; }
};

// Character codes that keys deliver.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeySpace = 32;

}  // namespace tilvora
