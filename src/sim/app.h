#pragma once

// tilvora-sim as a whole: the command line, the games and the report.

#include <ostream>
#include <string>
#include <vector>

namespace tilvora::sim {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFault = 1;
inline constexpr int kExitUsage = 2;

// Runs tilvora-sim with the arguments after the program name; the exit status. A progress
// bar is drawn on `out` only when `terminal` says it is one. A bad command line prints one
// usage line on `err`; a game that breaks a rule of the driver prints one error line there.
int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           bool terminal);

}  // namespace tilvora::sim
