#pragma once

// tilvora-sim as a whole: the command line, the games and the report.

#include "options/output.h"

#include <atomic>
#include <ostream>
#include <string>
#include <vector>

namespace tilvora::sim {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFault = 1;  // a game broke a rule of the driver
inline constexpr int kExitOutputFailed = options::kExitOutputFailed;  // output not written
inline constexpr int kExitUsage = 2;

// Runs tilvora-sim with the arguments after the program name; the exit status. A progress
// bar is drawn on `out` only when `terminal` says it is one. A bad command line prints one
// usage line on `err`; a game that breaks a rule of the driver, or output that cannot be
// written, prints one error line there. Once `stopSignal` holds a signal's number the games
// under way are finished, no more are started, the figures of those played are reported as
// interrupted and the status is 128 + that number.
int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           bool terminal, const std::atomic<int>* stopSignal = nullptr);

// The line on stderr for output that could not be written, `error` the errno (0: none known).
std::string outputFailedLine(int error);

}  // namespace tilvora::sim
