#pragma once

// What the command-line programs share about their standard output: a write that fails ends
// the program with one line on standard error and kExitOutputFailed.

#include <ostream>
#include <string>
#include <string_view>

namespace tilvora::options {

inline constexpr int kExitOutputFailed = 1;

// "PROGRAM: cannot write to standard output: REASON", with its line end; `error` is an errno
// value, 0 when the stream gave none.
std::string outputFailedLine(std::string_view program, int error);

// `status` once `out` has taken everything; else the failure reported on `err` and
// kExitOutputFailed.
int flushed(std::ostream& out, std::ostream& err, std::string_view program, int status);

}  // namespace tilvora::options
