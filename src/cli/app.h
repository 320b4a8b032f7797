#pragma once

// tilvora-cli as a whole: the command line, the files, the random generator and the session.

#include "engine/controller.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace tilvora::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 2;

// Runs tilvora-cli with the arguments after the program name; the exit status. A bad
// command line prints one usage line on `err` and starts nothing.
int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, const AppInfo& app);

}  // namespace tilvora::cli
