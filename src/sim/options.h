#pragma once

// The command line of tilvora-sim.

#include "model/types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tilvora::sim {

inline constexpr const char* kUsage =
    "usage: tilvora-sim --games N [--computer-level 1|2] "
    "[--player first-fit|random|level1|level2] [--seed S] [--threads T] [--json]";

// Who plays the player's seat.
enum class PlayerKind {
    FirstFit,  // the first card of slots 0..13 that fits; "Right/Top" in a Gaple choice
    Random,    // a fitting card and a Gaple end drawn at random
    Level1,    // the computer's own rules at level 1, for the player's hand
    Level2,    // at level 2, reading the computer's hand
};

const char* playerName(PlayerKind kind);

struct Options {
    std::uint64_t games = 0;   // --games N, required, at least 1
    ComputerLevel computerLevel = ComputerLevel::Level1;  // --computer-level, the game's default
    PlayerKind player = PlayerKind::FirstFit;
    std::uint64_t seed = 1;    // --seed S
    unsigned threads = 1;      // --threads T
    bool json = false;         // --json
    bool helpRequested = false;
};

struct ParsedOptions {
    std::optional<Options> options;  // empty when the command line is bad
    std::string error;               // why it is bad
};

// Reads the arguments after the program name; every option but --json and --help takes its
// value as the next argument, and each may be given once.
ParsedOptions parseOptions(const std::vector<std::string>& args);

}  // namespace tilvora::sim
