#pragma once

// tilvora-cli as a whole: the command line, the files, the random generator and the session.

#include "engine/controller.h"
#include "options/output.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace tilvora::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = options::kExitOutputFailed;  // output not written
inline constexpr int kExitUsage = 2;

// Runs tilvora-cli with the arguments after the program name; the exit status. A bad
// command line prints one usage line on `err` and starts nothing. Output that cannot be
// written ends the program with one line on `err` and kExitOutputFailed.
int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, const AppInfo& app);

// The line on stderr for output that could not be written, `error` the errno (0: none known).
std::string outputFailedLine(int error);

}  // namespace tilvora::cli
