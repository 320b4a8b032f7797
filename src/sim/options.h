#pragma once

// The command lines of tilvora-sim and of tilvora-drive.

#include "model/types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tilvora::sim {

inline constexpr const char* kUsage =
    "usage: tilvora-sim --games N [--computer-level 1|2|3] "
    "[--player first-fit|random|level1|level2|level3] [--mistakes] [--seed S] [--threads T] "
    "[--json]";

// Who plays the player's seat.
enum class PlayerKind {
    FirstFit,  // the first card of slots 0..13 that fits; "Right/Top" in a Gaple choice
    Random,    // a fitting card and a Gaple end drawn at random
    Level1,    // the computer's own rules at level 1, for the player's hand
    Level2,    // at level 2, reading the computer's hand
    Level3,    // best play, reading the computer's hand
};

const char* playerName(PlayerKind kind);

struct Options {
    std::uint64_t games = 0;                              // --games N, required, at least 1
    ComputerLevel computerLevel = ComputerLevel::Level1;  // --computer-level, the game's default
    PlayerKind player = PlayerKind::FirstFit;
    std::uint64_t seed = 1;  // --seed S
    unsigned threads = 1;    // --threads T
    bool json = false;       // --json
    bool mistakes = false;   // --mistakes: each side's moves that threw a won game away
    bool helpRequested = false;
};

struct ParsedOptions {
    std::optional<Options> options;  // empty when the command line is bad
    std::string error;               // why it is bad
};

// Reads the arguments after the program name, GNU style: "--games 10" or "--games=10", "--"
// ends the options; each option but --help may be given once.
ParsedOptions parseOptions(const std::vector<std::string>& args);

// ---- tilvora-drive ----

inline constexpr const char* kDriveUsage = "usage: tilvora-drive [--seed S] [--steps N] [--trace]";

struct DriveOptions {
    std::uint64_t seed = 1;        // --seed S
    std::uint64_t steps = 100000;  // --steps N
    bool trace = false;            // --trace: every event on stderr
};

struct ParsedDriveOptions {
    std::optional<DriveOptions> options;  // empty when the command line is bad
    std::string error;                    // why it is bad
};

// tilvora-drive's command line, read as tilvora-sim's is; an option given twice takes its
// last value.
ParsedDriveOptions parseDriveOptions(const std::vector<std::string>& args);

}  // namespace tilvora::sim
