#include "sim/options.h"

#include "model/whole_number.h"

#include <set>

namespace tilvora::sim {

namespace {

constexpr unsigned kMaxThreads = 1024;

std::optional<PlayerKind> playerKind(const std::string& name)
{
    for (const PlayerKind kind :
         {PlayerKind::FirstFit, PlayerKind::Random, PlayerKind::Level1, PlayerKind::Level2}) {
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
    }
    return "?";
}

ParsedOptions parseOptions(const std::vector<std::string>& args)
{
    Options options;
    std::set<std::string> given;
    const auto bad = [](std::string why) { return ParsedOptions{std::nullopt, std::move(why)}; };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help" || name == "-h") {
            options.helpRequested = true;
            continue;
        }
        if (name != "--games" && name != "--computer-level" && name != "--player"
            && name != "--seed" && name != "--threads" && name != "--json")
            return bad("unknown argument '" + name + "'");
        if (!given.insert(name).second)
            return bad(name + " given twice");
        if (name == "--json") {
            options.json = true;
            continue;
        }
        if (i + 1 >= args.size())
            return bad(name + " needs a value");
        const std::string& value = args[++i];

        if (name == "--games") {
            const auto games = wholeNumber<std::uint64_t>(value);
            if (!games || *games == 0)
                return bad("--games needs a whole number of at least 1, not '" + value + "'");
            options.games = *games;
        } else if (name == "--computer-level") {
            if (value != "1" && value != "2")
                return bad("--computer-level needs 1 or 2, not '" + value + "'");
            options.computerLevel = value == "1" ? ComputerLevel::Level1 : ComputerLevel::Level2;
        } else if (name == "--player") {
            const auto kind = playerKind(value);
            if (!kind)
                return bad("--player needs first-fit, random, level1 or level2, not '" + value
                           + "'");
            options.player = *kind;
        } else if (name == "--seed") {
            const auto seed = wholeNumber<std::uint64_t>(value);
            if (!seed)
                return bad("--seed needs an unsigned integer, not '" + value + "'");
            options.seed = *seed;
        } else {
            const auto threads = wholeNumber<std::uint64_t>(value);
            if (!threads || *threads == 0 || *threads > kMaxThreads)
                return bad("--threads needs a whole number from 1 to "
                           + std::to_string(kMaxThreads) + ", not '" + value + "'");
            options.threads = static_cast<unsigned>(*threads);
        }
    }
    if (!options.helpRequested && options.games == 0)
        return bad("--games is required");
    return {options, {}};
}

}  // namespace tilvora::sim
