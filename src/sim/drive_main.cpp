// tilvora-drive: random input of every kind into the core, the game's invariants checked after
// every step.
//   tilvora-drive [--seed S] [--steps N] [--trace]   (--trace: every event on stderr)

#include "options/gnu_options.h"
#include "sim/options.h"
#include "sim/random_driver.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// The limit is on the time without a new step, not on the whole run.
constexpr auto kStallLimit = std::chrono::seconds(30);

}  // namespace

// The steps run on the main thread, which publishes its position through `progress`, while a
// watchdog thread polls that number. The status is 0 for a run that kept the invariants, 1 for a
// broken or stalled one and 2 for a bad command line.
int main(int argc, char* argv[])
{
    const auto parsed =
        tilvora::sim::parseDriveOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fputs(tilvora::options::usageError(tilvora::sim::kDriveUsage, parsed.error).c_str(),
                   stderr);
        return 2;
    }
    const std::uint64_t seed = parsed.options->seed;
    const std::uint64_t steps = parsed.options->steps;
    const bool trace = parsed.options->trace;

    // A step that never returns is a loop: report it rather than hang.
    std::atomic<std::uint64_t> progress{0};
    // Tells the watchdog to leave its loop; without it the join below would never return.
    std::atomic<bool> finished{false};
    std::thread watchdog([&] {
        std::uint64_t seen = 0;
        auto since = std::chrono::steady_clock::now();
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            // Relaxed order is enough, since the number itself is all that is used and no other
            // data is read on the strength of it.
            const std::uint64_t now = progress.load(std::memory_order_relaxed);
            if (now != seen) {
                // Each change restarts the clock, so a run of hours passes as long as the number
                // keeps moving. At one poll every 200 ms, a stall is reported after about 150
                // polls without a change.
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > kStallLimit) {
                std::fprintf(
                    stderr, "broken: seed %llu, step %llu: the step did not return (a loop)\n",
                    static_cast<unsigned long long>(seed), static_cast<unsigned long long>(now));
                // The main thread is still inside the step and cannot be joined, so the process
                // ends at once, without running destructors under it.
                std::_Exit(1);
            }
        }
    });

    const auto started = std::chrono::steady_clock::now();
    const tilvora::sim::DriveOutcome outcome = tilvora::sim::drive(seed, steps, trace, &progress);
    // Must come before the join. The watchdog may be asleep, so the join can take up to one poll
    // interval.
    finished = true;
    watchdog.join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const auto& f = outcome.figures;
    // The casts match %llu, because std::uint64_t may be a different type of the same size. The
    // figures are printed for a broken run too, ahead of its failure.
    std::printf(
        "seed %llu: %llu steps in %.2f s (%.0f steps/s), %llu ignored, %llu under a message\n",
        static_cast<unsigned long long>(seed), static_cast<unsigned long long>(f.steps), seconds,
        static_cast<double>(f.steps) / seconds, static_cast<unsigned long long>(f.ignored),
        static_cast<unsigned long long>(f.refusedUnderMessage));
    std::printf(
        "%llu program starts, %llu deals: %llu games ended (%llu deadlocks), %llu abandoned, "
        "%llu dropped; %llu tutorials, %llu pass notices, %llu Gaple choices, %llu count resets\n",
        static_cast<unsigned long long>(f.programStarts), static_cast<unsigned long long>(f.deals),
        static_cast<unsigned long long>(f.gamesEnded), static_cast<unsigned long long>(f.deadlocks),
        static_cast<unsigned long long>(f.gamesAbandoned),
        static_cast<unsigned long long>(f.gamesDropped),
        static_cast<unsigned long long>(f.tutorialGames),
        static_cast<unsigned long long>(f.passNotices),
        static_cast<unsigned long long>(f.gapleChoices),
        static_cast<unsigned long long>(f.countResets));
    if (outcome.ok)
        return 0;
    std::fprintf(stderr, "broken: %s\nlast events:", outcome.failure.c_str());
    for (const std::string& event : outcome.trail)
        std::fprintf(stderr, " %s;", event.c_str());
    std::fprintf(stderr, "\n");
    return 1;
}
