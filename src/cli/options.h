#pragma once

// The command line of tilvora-cli.

#include "engine/controller.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tilvora::cli {

inline constexpr const char* kUsage =
    "usage: tilvora-cli [--seed N] [--data-dir DIR] [--screen-height PX] [--twips-per-pixel T]";

struct Options {
    std::optional<std::uint64_t> seed;              // --seed N
    std::optional<std::filesystem::path> dataDir;   // --data-dir DIR
    std::optional<int> screenHeightPixels;          // --screen-height PX
    std::optional<double> twipsPerPixel;            // --twips-per-pixel T
    bool helpRequested = false;                     // --help or -h
};

struct ParsedOptions {
    std::optional<Options> options;  // empty when the command line is bad
    std::string error;               // why it is bad
};

// Reads the arguments after the program name; every option takes its value as the next
// argument, and each may be given once.
ParsedOptions parseOptions(const std::vector<std::string>& args);

// The screen that the program start reads: the options' values over the defaults.
ScreenMetrics screenMetricsFor(const Options& options);

}  // namespace tilvora::cli
