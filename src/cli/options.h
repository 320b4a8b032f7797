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
    "usage: tilvora-cli [--seed N] [--data-dir DIR] [--screen-height PX] [--twips-per-pixel T]"
    " [--lang CODE]";

// What --help prints: the usage line, then each option.
inline constexpr const char* kHelp =
    "usage: tilvora-cli [--seed N] [--data-dir DIR] [--screen-height PX] [--twips-per-pixel T]"
    " [--lang CODE]\n"
    "Gaple against the computer without a window: one command a line on standard input.\n"
    "\n"
    "  --seed N               repeatable deals and moves from the unsigned integer N\n"
    "  --data-dir DIR         keep the settings and the results in DIR\n"
    "  --screen-height PX     the screen height in pixels (default 768)\n"
    "  --twips-per-pixel T    twips per pixel in x (default 15)\n"
    "  --lang CODE            the game's texts in language CODE (id: Indonesian), not English\n"
    "  -h, --help             print this help and exit\n"
    "      --version          print the version and exit\n"
    "\n"
    "Commands: show, state, dblclick S, key K, click B, menu M, close W, scroll V, tick [N].\n";

struct Options {
    std::optional<std::uint64_t> seed;             // --seed N
    std::optional<std::filesystem::path> dataDir;  // --data-dir DIR
    std::optional<int> screenHeightPixels;         // --screen-height PX
    std::optional<double> twipsPerPixel;           // --twips-per-pixel T
    std::optional<std::string> language;           // --lang CODE
    bool helpRequested = false;                    // --help or -h
    bool versionRequested = false;                 // --version
};

struct ParsedOptions {
    std::optional<Options> options;  // empty when the command line is bad
    std::string error;               // why it is bad
};

// Reads the arguments after the program name, GNU style: "--seed 3" or "--seed=3", "--" ends
// the options; each option but --help and --version may be given once.
ParsedOptions parseOptions(const std::vector<std::string>& args);

// The screen that the program start reads: the options' values over the defaults.
ScreenMetrics screenMetricsFor(const Options& options);

}  // namespace tilvora::cli
