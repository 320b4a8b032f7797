// tilvora-sim: the computer against a scripted player, many games through the real core.

#include "sim/app.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <iostream>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

// The signal that asked the run to stop; the games under way finish and are reported.
std::atomic<int> g_stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void askToStop(int signal)
{
    g_stopSignal.store(signal);
}

}  // namespace

int main(int argc, char* argv[])
{
    // A reader that went away is a failed write (EPIPE), reported like any other.
    std::signal(SIGPIPE, SIG_IGN);
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) {
        std::cerr << tilvora::sim::outputFailedLine(EBADF) << std::flush;
        return tilvora::sim::kExitOutputFailed;
    }
    // A second Ctrl-C ends the program at once.
    struct sigaction stop {};
    stop.sa_handler = askToStop;
    sigemptyset(&stop.sa_mask);
    stop.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);

    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tilvora::sim::runSim(args, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1,
                                &g_stopSignal);
}
