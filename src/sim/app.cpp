/*
 * Runs the games on a second thread while the calling thread draws the bar and polls for a stop.
 * Both threads share `done`, which the bar reads, and `stop`, which runSim sets; `error` is read
 * after run.get(), when the worker has finished. The outcome is then one report or one error line,
 * with a matching exit status.
 */
#include "sim/app.h"

#include "options/gnu_options.h"
#include "options/output.h"
#include "sim/options.h"
#include "sim/report.h"
#include "sim/self_play.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>

namespace tilvora::sim {

namespace {

constexpr int kBarWidth = 40;

void drawBar(std::ostream& out, std::uint64_t done, std::uint64_t games)
{
    // Integer division rounds down: 999 of 1000 games fill 39 of the 40 places. `games` must not
    // be 0, which parseOptions ensures.
    const int filled = static_cast<int>(kBarWidth * done / games);
    out << "\r[" << std::string(filled, '#') << std::string(kBarWidth - filled, ' ') << "] " << done
        << "/" << games << std::flush;
}

int flushed(std::ostream& out, std::ostream& err, int status)
{
    return options::flushed(out, err, "tilvora-sim", status);
}

}  // namespace

std::string outputFailedLine(int error)
{
    return options::outputFailedLine("tilvora-sim", error);
}

int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           bool terminal, const std::atomic<int>* stopSignal)
{
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.options) {
        err << options::usageError(kUsage, parsed.error);
        return kExitUsage;
    }
    const Options& options = *parsed.options;
    if (options.helpRequested) {
        out << kUsage << "\n";
        return flushed(out, err, kExitOk);
    }

    std::atomic<std::uint64_t> done{0};
    std::atomic<bool> stop{false};
    std::string error;
    std::optional<int> barError;  // errno of a bar that could not be drawn
    const auto started = std::chrono::steady_clock::now();
    auto run =
        std::async(std::launch::async, [&] { return runGames(options, done, error, &stop); });
    for (;;) {
        if (terminal && !barError) {
            // Cleared so that an errno found after a failed draw belongs to this draw; 0 then
            // means that no cause is known.
            errno = 0;
            drawBar(out, done.load(), options.games);
            if (!out) {
                barError = errno;
                // The loop still waits for the games under way, but barError keeps it from drawing
                // again.
                stop = true;
            }
        }
        if (stopSignal != nullptr && stopSignal->load() != 0)
            stop = true;
        const auto pause = std::chrono::milliseconds(terminal ? 100 : 10);
        if (run.wait_for(pause) == std::future_status::ready)
            break;
    }
    // Two 20-digit counts make the bar line at most 84 characters long, so 85 blanks wipe it
    // before the report.
    if (terminal && !barError)
        out << "\r" << std::string(kBarWidth + 45, ' ') << "\r" << std::flush;
    const std::optional<Totals> totals = run.get();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!totals) {
        err << "tilvora-sim: " << error << "\n";
        return kExitFault;
    }
    if (barError) {
        err << outputFailedLine(*barError) << std::flush;
        return kExitOutputFailed;
    }

    Figures figures = figuresOf(*totals, seconds);
    const int signal = stopSignal != nullptr ? stopSignal->load() : 0;
    figures.interrupted = signal != 0;
    figures.mistakesCounted = options.mistakes;
    if (options.json)
        out << jsonReport(options, figures) << "\n";
    else
        out << textReport(options, figures);
    // An interrupt from the keyboard, signal 2, gives status 130.
    return flushed(out, err, signal != 0 ? 128 + signal : kExitOk);
}

}  // namespace tilvora::sim
