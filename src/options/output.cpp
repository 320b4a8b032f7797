/*
 * Flushes a program's output and turns a failed stream into an error line and exit code.
 */
#include "options/output.h"

#include <cerrno>
#include <system_error>

namespace tilvora::options {

std::string outputFailedLine(std::string_view program, int error)
{
    return std::string(program) + ": cannot write to standard output: "
           + (error != 0 ? std::generic_category().message(error) : "write error") + "\n";
}

int flushed(std::ostream& out, std::ostream& err, std::string_view program, int status)
{
    // Cleared so that no stale error is named; 0 afterwards reads "write error".
    errno = 0;
    out.flush();
    if (out)
        return status;
    err << outputFailedLine(program, errno) << std::flush;
    return kExitOutputFailed;
}

}  // namespace tilvora::options
