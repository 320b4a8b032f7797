/*
 * Turns the arguments of tilvora-sim and tilvora-drive into option structs. Each parser builds a
 * table whose handlers write into a local struct and return whether the value is acceptable, and
 * options::parse applies that table to the arguments. A caller gets either the whole struct or an
 * error text, so values read before an error do not leave the parser.
 */
#include "sim/options.h"

#include "model/whole_number.h"
#include "options/gnu_options.h"

namespace tilvora::sim {

namespace {

constexpr unsigned kMaxThreads = 1024;

// Compares with playerName, so each spelling stands in one place. A new kind needs an entry in
// this list as well as a case there, or the command line will not accept it.
std::optional<PlayerKind> playerKind(const std::string& name)
{
    for (const PlayerKind kind : {PlayerKind::FirstFit, PlayerKind::Random, PlayerKind::Level1,
                                  PlayerKind::Level2, PlayerKind::Level3}) {
        if (name == playerName(kind))
            return kind;
    }
    return std::nullopt;
}

}  // namespace

const char* playerName(PlayerKind kind)
{
    switch (kind) {
    case PlayerKind::FirstFit:
        return "first-fit";
    case PlayerKind::Random:
        return "random";
    case PlayerKind::Level1:
        return "level1";
    case PlayerKind::Level2:
        return "level2";
    case PlayerKind::Level3:
        return "level3";
    }
    return "?";
}

ParsedOptions parseOptions(const std::vector<std::string>& args)
{
    Options o;
    const std::vector<options::Option> table = {
        {"games", 0, "a whole number of at least 1", true,
         [&o](const std::string& value) {
             // Text that is no number becomes 0 and is refused by the same test as a given 0.
             o.games = wholeNumber<std::uint64_t>(value).value_or(0);
             return o.games > 0;
         }},
        {"computer-level", 0, "1, 2 or 3", true,
         [&o](const std::string& value) {
             // Any other text falls to Level2 here, but the return below refuses it: "7" sets
             // Level2 and yields false.
             o.computerLevel = value == "1"   ? ComputerLevel::Level1
                               : value == "3" ? ComputerLevel::Level3
                                              : ComputerLevel::Level2;
             return value == "1" || value == "2" || value == "3";
         }},
        {"player", 0, "first-fit, random, level1, level2 or level3", true,
         [&o](const std::string& value) {
             const auto kind = playerKind(value);
             o.player = kind.value_or(o.player);
             return kind.has_value();
         }},
        {"seed", 0, "an unsigned integer", true,
         [&o](const std::string& value) {
             const auto seed = wholeNumber<std::uint64_t>(value);
             o.seed = seed.value_or(o.seed);
             return seed.has_value();
         }},
        {"threads", 0, "a whole number from 1 to " + std::to_string(kMaxThreads), true,
         [&o](const std::string& value) {
             const auto threads = wholeNumber<std::uint64_t>(value);
             // 1 and 1024 are accepted, 0 and 1025 refused. The upper bound also keeps the cast to
             // unsigned from losing digits.
             const bool good = threads && *threads > 0 && *threads <= kMaxThreads;
             o.threads = good ? static_cast<unsigned>(*threads) : o.threads;
             return good;
         }},
        {"json", 0, "", true, [&o](const std::string&) { return o.json = true; }},
        {"mistakes", 0, "", true, [&o](const std::string&) { return o.mistakes = true; }},
        {"help", 'h', "", false, [&o](const std::string&) { return o.helpRequested = true; }},
    };
    if (auto bad = options::parse(table, args))
        return {std::nullopt, std::move(*bad)};
    // games is still 0 only when the option was not given. A request for help is let through
    // without it.
    if (!o.helpRequested && o.games == 0)
        return {std::nullopt, options::required("--games")};
    return {o, {}};
}

ParsedDriveOptions parseDriveOptions(const std::vector<std::string>& args)
{
    DriveOptions o;
    // Given twice, the last one counts.
    const auto number = [](std::uint64_t& target) {
        // The handler holds a reference to a field of `o`, not a copy, so `o` must outlive the
        // table.
        return [&target](const std::string& value) {
            const auto read = wholeNumber<std::uint64_t>(value);
            // An unreadable value leaves the field as it was, and the false returned below reports
            // it.
            target = read.value_or(target);
            return read.has_value();
        };
    };
    const std::vector<options::Option> table = {
        {"seed", 0, "an unsigned integer", false, number(o.seed)},
        {"steps", 0, "an unsigned integer", false, number(o.steps)},
        {"trace", 0, "", false, [&o](const std::string&) { return o.trace = true; }},
    };
    if (auto bad = options::parse(table, args))
        return {std::nullopt, std::move(*bad)};
    return {o, {}};
}

}  // namespace tilvora::sim
