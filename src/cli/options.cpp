/*
 * Turns the argument list into an Options value, and that value into screen metrics. A table pairs
 * each option with a callback that stores the value and returns whether it could be used;
 * options::parse works through the arguments with it. A field left empty means that the option was
 * not given, which is how screenMetricsFor knows to keep a default.
 */
#include "cli/options.h"

#include "language/gettext_catalogue.h"
#include "model/layout.h"
#include "model/whole_number.h"
#include "options/gnu_options.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tilvora::cli {

namespace {

// The whole text must be one finite number above zero: "1.5" passes, while "15px" stops before the
// end and is refused. from_chars reads "inf" and "nan" as numbers, hence the finiteness test.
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
    Options o;
    const std::vector<options::Option> table = {
        {"seed", 0, "an unsigned integer", true,
         [&o](const std::string& value) {
             return (o.seed = wholeNumber<std::uint64_t>(value)).has_value();
         }},
        {"data-dir", 0, "a folder", true,
         [&o](const std::string& value) {
             if (!value.empty())
                 o.dataDir = value;
             return !value.empty();
         }},
        {"screen-height", 0, "a positive whole number of pixels", true,
         [&o](const std::string& value) {
             const auto pixels = wholeNumber<int>(value);
             if (pixels && *pixels > 0)
                 o.screenHeightPixels = pixels;
             return o.screenHeightPixels.has_value();
         }},
        {"twips-per-pixel", 0, "a positive number", true,
         [&o](const std::string& value) {
             return (o.twipsPerPixel = positiveNumber(value)).has_value();
         }},
        {"lang", 0, "a language code", true,
         [&o](const std::string& value) {
             if (language::isLanguageCode(value))
                 o.language = value;
             return o.language.has_value();
         }},
        {"help", 'h', "", false, [&o](const std::string&) { return o.helpRequested = true; }},
        {"version", 0, "", false, [&o](const std::string&) { return o.versionRequested = true; }},
    };
    // A half-filled o is dropped here, so a result holds either options or an error.
    if (auto bad = options::parse(table, args))
        return {std::nullopt, std::move(*bad)};
    return {o, {}};
}

ScreenMetrics screenMetricsFor(const Options& options)
{
    ScreenMetrics screen;
    // The height is scaled by the layout's constant, not by --twips-per-pixel, which changes
    // twipsPerPixelX alone. The product is taken in double, so a large pixel count cannot overflow
    // an int.
    if (options.screenHeightPixels)
        screen.heightTwips =
            *options.screenHeightPixels * static_cast<double>(layout::kTwipsPerPixel);
    if (options.twipsPerPixel)
        screen.twipsPerPixelX = *options.twipsPerPixel;
    return screen;
}

}  // namespace tilvora::cli
