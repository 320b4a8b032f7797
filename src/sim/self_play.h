#pragma once

// Self-play through the real controller: a host that does nothing, files kept in memory, and a
// scripted player in the player's seat.

#include "computer/best_play.h"
#include "engine/controller.h"
#include "sim/options.h"
#include "solver/solver.h"
#include "storage/memory_storage.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tilvora::sim {

// Messages are answered at once; the model holds the timer's state and the driver ticks it.
class QuietHost final : public Host {
public:
    void showMessage(MessageId, const std::string&) override {}
    void startTimer(int) override {}
    void stopTimer() override {}
    void setPointer(int, int, const PointerAim&) override {}
    void openUrl(const std::string&) override {}
    void quit() override {}
    bool showsGlides() const override { return false; }
};

// A generator whose whole state is set from one number in a few operations (xoshiro256**,
// filled by splitmix64), so that every game can start from its own seed cheaply. The deal's
// clock-based reseed is ignored: the game's seed alone decides.
class GameRandom final : public Random {
public:
    void seed(std::uint64_t value);
    void reseed(double) override {}
    bool takesClockSeed() const override { return false; }
    double next() override;
    std::uint64_t nextBits();

private:
    std::uint64_t m_s[4]{};
};

// The seed of game `index` of a run with seed `runSeed`: the same whoever plays it.
std::uint64_t gameSeed(std::uint64_t runSeed, std::uint64_t index);

// What a set of games came to. Whole counts only, so that any split of the games between
// threads adds up to the same figures.
struct Totals {
    std::uint64_t games = 0;
    std::uint64_t computerWins = 0;
    std::uint64_t deadlocks = 0;
    std::uint64_t computerPasses = 0;
    std::uint64_t playerPasses = 0;
    std::uint64_t cardsLaid = 0;  // the opening 0-0 card included
    std::uint64_t events = 0;     // controller calls: clicks, keys and timer ticks
    // With mistakes counted: each side's moves that turned a position it wins under best play
    // into one it loses, their squares summed game by game (for the spread), and the games
    // whose opening the side to move wins under best play.
    PerSide<std::uint64_t> mistakes;
    PerSide<std::uint64_t> mistakesSquared;
    std::uint64_t openingsWonByMover = 0;

    Totals& operator+=(const Totals& other);
    bool operator==(const Totals&) const = default;
};

// One seat of the table and its games, as one desktop window would play them one after another.
class SelfPlay {
public:
    SelfPlay(ComputerLevel computerLevel, PlayerKind player, bool countMistakes = false);

    SelfPlay(const SelfPlay&) = delete;
    SelfPlay& operator=(const SelfPlay&) = delete;

    // Plays game `index` of a run to its end and adds it to `totals`. False, with the reason
    // in error(), when the game breaks a rule of the driver (it does not end, or records no
    // or two results).
    bool play(std::uint64_t runSeed, std::uint64_t index, Totals& totals);

    const std::string& error() const { return m_error; }

private:
    int choosePlayersCard();
    // The opening's winner and the mistakes of the move an event made, if it laid a card.
    void judgeOpening(Totals& totals);
    void judgeMove(const GameState& before, PerSide<std::uint64_t>& mistakes);

    PlayerKind m_player;
    QuietHost m_host;
    MemoryStorage m_storage;    // the files in memory, never the user's own
    GameRandom m_random;        // the game's own generator: deal, computer, tutorial
    GameRandom m_playerRandom;  // the scripted player's draws, apart from the game's
    Controller m_controller;
    BestPlay m_playerBestPlay;  // level 3 in the player's seat; the computer's is the game's
    bool m_started = false;
    bool m_gapleAtEnd1 = false;  // the end the player wants when the Gaple choice opens
    std::string m_error;
    bool m_countMistakes = false;
    std::unique_ptr<Solver> m_solver;  // only when mistakes are counted
};

// Plays games [0, options.games) on options.threads threads. `done` counts finished games as
// they finish (for a progress bar). Once `stop` is set no thread starts another game, and the
// totals are those of the games finished. Empty, with the first fault in `error`, when a game
// broke a rule of the driver.
std::optional<Totals> runGames(const Options& options, std::atomic<std::uint64_t>& done,
                               std::string& error, const std::atomic<bool>* stop = nullptr);

}  // namespace tilvora::sim
