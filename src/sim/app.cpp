#include "sim/app.h"

#include "sim/options.h"
#include "sim/report.h"
#include "sim/self_play.h"

#include <atomic>
#include <chrono>
#include <future>

namespace tilvora::sim {

namespace {

constexpr int kBarWidth = 40;

void drawBar(std::ostream& out, std::uint64_t done, std::uint64_t games)
{
    const int filled = static_cast<int>(kBarWidth * done / games);
    out << "\r[" << std::string(filled, '#') << std::string(kBarWidth - filled, ' ') << "] "
        << done << "/" << games << std::flush;
}

}  // namespace

int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           bool terminal)
{
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.options) {
        err << kUsage << " (" << parsed.error << ")\n";
        return kExitUsage;
    }
    const Options& options = *parsed.options;
    if (options.helpRequested) {
        out << kUsage << "\n";
        return kExitOk;
    }

    std::atomic<std::uint64_t> done{0};
    std::string error;
    const auto started = std::chrono::steady_clock::now();
    auto run = std::async(std::launch::async, [&] { return runGames(options, done, error); });
    if (terminal) {
        do
            drawBar(out, done.load(), options.games);
        while (run.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
        out << "\r" << std::string(kBarWidth + 45, ' ') << "\r" << std::flush;
    }
    const std::optional<Totals> totals = run.get();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!totals) {
        err << "tilvora-sim: " << error << "\n";
        return kExitFault;
    }

    const Figures figures = figuresOf(*totals, seconds);
    if (options.json)
        out << jsonReport(options, figures) << "\n";
    else
        out << textReport(options, figures);
    return kExitOk;
}

}  // namespace tilvora::sim
