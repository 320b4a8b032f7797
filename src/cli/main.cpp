// tilvora-cli: the game without a window, for scripts, bots, replays and tests.

#include "cli/app.h"
#include "tilvora/build_settings.h"

#include <cerrno>
#include <csignal>
#include <iostream>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    // A reader that went away is a failed write (EPIPE), reported like any other.
    std::signal(SIGPIPE, SIG_IGN);
    // A closed standard output would be taken over by the first file the program opens; a
    // closed input or error stream is as good as an empty one.
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) {
        std::cerr << tilvora::cli::outputFailedLine(EBADF) << std::flush;
        return tilvora::cli::kExitOutputFailed;
    }
    for (const int fd : {STDIN_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) == -1)
            ::open("/dev/null", O_RDWR);  // the lowest free descriptor: this one
    }
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const tilvora::AppInfo app{tilvora::kHomePage, tilvora::kCreditLine};
    return tilvora::cli::runCli(args, std::cin, std::cout, std::cerr, app);
}
