/*
 * Turns the raw sums of a self-play run into rates with 95% intervals and writes them as text or
 * JSON. figuresOf does the arithmetic, and both reports merely lay out the Figures they are given.
 * A run without finished games gives zeros instead of a division by zero. Figures about mistakes
 * appear in a report when mistakesCounted is set, which figuresOf leaves to its caller, as it does
 * interrupted.
 */
#include "sim/report.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace tilvora::sim {

namespace {

// The two-sided 95% point of the normal distribution: an interval reaches this many standard
// errors to either side.
constexpr double kZ95 = 1.959963984540054;

// snprintf cuts the result at 255 characters, so longer reports are built from several calls. The
// values go through C varargs and must match the pattern's types exactly, hence the casts to
// unsigned long long for %llu.
std::string format(const char* pattern, auto... values)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

double perGame(std::uint64_t count, std::uint64_t games)
{
    return games == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(games);
}

// A mean per game from the sum and the sum of squares, with the normal 95% interval
// (games > 0).
Share meanPerGame(std::uint64_t sum, std::uint64_t squares, std::uint64_t games)
{
    const double n = static_cast<double>(games);
    const double mean = static_cast<double>(sum) / n;
    // Sample variance from the sums. Three games with 1, 2 and 3 mistakes give sum 6, squares 14,
    // mean 2 and variance (14 - 12) / 2 = 1. Rounding could push a tiny variance below zero, where
    // sqrt would give NaN, so it is held at 0. A single game has no spread and its interval
    // shrinks to the mean.
    const double variance =
        games > 1 ? std::max(0.0, (static_cast<double>(squares) - n * mean * mean) / (n - 1)) : 0.0;
    const double half = kZ95 * std::sqrt(variance / n);
    // A count can't be negative, so the lower bound stops at 0.
    return {mean, std::max(0.0, mean - half), mean + half};
}

}  // namespace

// For 50 hits in 100 the interval is about 0.404 to 0.596. For 0 in 100 it runs from 0 to about
// 0.037, where the plain normal formula would shrink to a single point.
Share wilsonShare(std::uint64_t hits, std::uint64_t trials)
{
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(hits) / n;
    const double z2 = kZ95 * kZ95;
    const double denominator = 1 + z2 / n;
    const double centre = (p + z2 / (2 * n)) / denominator;
    const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / denominator;
    // The bounds are clamped because rounding may carry them slightly outside 0 to 1.
    return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

Figures figuresOf(const Totals& totals, double seconds)
{
    Figures figures;
    figures.games = totals.games;
    figures.deadlockShare = perGame(totals.deadlocks, totals.games);
    figures.computerPassesPerGame = perGame(totals.computerPasses, totals.games);
    figures.playerPassesPerGame = perGame(totals.playerPasses, totals.games);
    figures.cardsLaidPerGame = perGame(totals.cardsLaid, totals.games);
    figures.eventsPerGame = perGame(totals.events, totals.games);
    // Both interval functions divide by the number of games, so without games these shares keep
    // their zeros.
    if (totals.games > 0) {
        figures.computerWins = wilsonShare(totals.computerWins, totals.games);
        for (Side side : {Side::Computer, Side::Player})
            figures.mistakesPerGame[side] =
                meanPerGame(totals.mistakes[side], totals.mistakesSquared[side], totals.games);
        figures.openingsWonByMover = wilsonShare(totals.openingsWonByMover, totals.games);
    }
    figures.seconds = seconds;
    // A run too short to measure gives a rate of 0 instead of infinity.
    figures.gamesPerSecond = seconds > 0 ? static_cast<double>(totals.games) / seconds : 0.0;
    return figures;
}

std::string textReport(const Options& options, const Figures& f)
{
    std::string text;
    text += format("%llu games: computer level %d against the %s player, seed %llu, %u thread%s\n",
                   static_cast<unsigned long long>(f.games), levelNumber(options.computerLevel),
                   playerName(options.player), static_cast<unsigned long long>(options.seed),
                   options.threads, options.threads == 1 ? "" : "s");
    // Shares are held as fractions from 0 to 1 and multiplied by 100 here; the JSON report keeps
    // the fractions.
    text += format("computer wins   %.3f%% (95%% interval %.3f%% .. %.3f%%)\n",
                   100 * f.computerWins.value, 100 * f.computerWins.low, 100 * f.computerWins.high);
    text += format("deadlocks       %.3f%%\n", 100 * f.deadlockShare);
    text += format("passes per game computer %.3f, player %.3f\n", f.computerPassesPerGame,
                   f.playerPassesPerGame);
    text += format("game length     %.3f cards laid (the opening 0-0 included), %.2f events\n",
                   f.cardsLaidPerGame, f.eventsPerGame);
    if (f.mistakesCounted) {
        for (Side side : {Side::Computer, Side::Player}) {
            const Share& m = f.mistakesPerGame[side];
            // The spaces in "player  " bring it to the length of "computer", so the two lines stay
            // aligned.
            text +=
                format("mistakes/game   %s %.4f (95%% interval %.4f .. %.4f)\n",
                       side == Side::Computer ? "computer" : "player  ", m.value, m.low, m.high);
        }
        const Share& o = f.openingsWonByMover;
        text += format("opening won     by the side to move under best play %.3f%% (95%% "
                       "interval %.3f%% .. %.3f%%)\n",
                       100 * o.value, 100 * o.low, 100 * o.high);
    }
    text += format("speed           %.0f games/s (%.3f s)\n", f.gamesPerSecond, f.seconds);
    // f.games counts finished games and options.games those asked for.
    if (f.interrupted)
        text += format("interrupted     after %llu of %llu games\n",
                       static_cast<unsigned long long>(f.games),
                       static_cast<unsigned long long>(options.games));
    return text;
}

std::string jsonReport(const Options& options, const Figures& f)
{
    // The library turns a list of pairs that start with a string into an object and other lists
    // into arrays, so passesPerGame becomes an object and computerWinRate95 a two-number array.
    nlohmann::json report = {
        {"games", f.games},
        {"computerLevel", levelNumber(options.computerLevel)},
        {"player", playerName(options.player)},
        {"seed", options.seed},
        {"threads", options.threads},
        {"computerWinRate", f.computerWins.value},
        {"computerWinRate95", {f.computerWins.low, f.computerWins.high}},
        {"deadlockShare", f.deadlockShare},
        {"passesPerGame",
         {{"computer", f.computerPassesPerGame}, {"player", f.playerPassesPerGame}}},
        {"cardsLaidPerGame", f.cardsLaidPerGame},
        {"eventsPerGame", f.eventsPerGame},
        {"seconds", f.seconds},
        {"gamesPerSecond", f.gamesPerSecond},
        {"interrupted", f.interrupted},
    };
    if (f.mistakesCounted) {
        // Gives an array in the order value, low, high, which readers must know, as the numbers
        // carry no names.
        const auto share = [](const Share& s) { return nlohmann::json{s.value, s.low, s.high}; };
        report["mistakesPerGame"] = {{"computer", share(f.mistakesPerGame.computer)},
                                     {"player", share(f.mistakesPerGame.player)}};
        report["openingsWonByMover"] = share(f.openingsWonByMover);
    }
    // Without an indent argument dump writes no line breaks.
    return report.dump();
}

}  // namespace tilvora::sim
