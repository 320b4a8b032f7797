#include "cli/options.h"

#include "cli/command.h"
#include "model/layout.h"
#include "model/whole_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tilvora::cli {

namespace {

std::optional<double> positiveNumber(const std::string& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || text.empty() || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args)
{
    Options options;
    const auto bad = [](std::string why) { return ParsedOptions{std::nullopt, std::move(why)}; };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help" || name == "-h") {
            options.helpRequested = true;
            continue;
        }
        if (name == "--version") {
            options.versionRequested = true;
            continue;
        }
        if (name != "--seed" && name != "--data-dir" && name != "--screen-height"
            && name != "--twips-per-pixel")
            return bad("unknown argument " + quoteInput(name));
        if (i + 1 >= args.size())
            return bad(name + " needs a value");
        const std::string& value = args[++i];

        if (name == "--seed") {
            if (options.seed)
                return bad("--seed given twice");
            options.seed = wholeNumber<std::uint64_t>(value);
            if (!options.seed)
                return bad("--seed needs an unsigned integer, not " + quoteInput(value));
        } else if (name == "--data-dir") {
            if (options.dataDir)
                return bad("--data-dir given twice");
            if (value.empty())
                return bad("--data-dir needs a folder");
            options.dataDir = value;
        } else if (name == "--screen-height") {
            if (options.screenHeightPixels)
                return bad("--screen-height given twice");
            const auto pixels = wholeNumber<int>(value);
            if (!pixels || *pixels <= 0)
                return bad("--screen-height needs a positive whole number of pixels, not "
                           + quoteInput(value));
            options.screenHeightPixels = pixels;
        } else {
            if (options.twipsPerPixel)
                return bad("--twips-per-pixel given twice");
            options.twipsPerPixel = positiveNumber(value);
            if (!options.twipsPerPixel)
                return bad("--twips-per-pixel needs a positive number, not " + quoteInput(value));
        }
    }
    return {options, {}};
}

ScreenMetrics screenMetricsFor(const Options& options)
{
    ScreenMetrics screen;
    if (options.screenHeightPixels)
        screen.heightTwips = *options.screenHeightPixels * static_cast<double>(layout::kTwipsPerPixel);
    if (options.twipsPerPixel)
        screen.twipsPerPixelX = *options.twipsPerPixel;
    return screen;
}

}  // namespace tilvora::cli
