#pragma once

// The randomized driver: random input of every kind the window accepts, fed to the real
// controller, with the game's invariants checked after every step.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace tilvora::sim {

struct DriveFigures {
    std::uint64_t steps = 0;
    std::uint64_t ignored = 0;  // events the controller refused
    std::uint64_t deals = 0;
    std::uint64_t programStarts = 0;   // Exit and closing the window end one
    std::uint64_t gamesEnded = 0;      // played to a win, a loss or a deadlock
    std::uint64_t gamesAbandoned = 0;  // New Game, Exit or closing while a game ran
    std::uint64_t gamesDropped = 0;    // a level change or the tutorial: no result
    std::uint64_t deadlocks = 0;
    std::uint64_t tutorialGames = 0;
    std::uint64_t passNotices = 0;
    std::uint64_t gapleChoices = 0;
    std::uint64_t refusedUnderMessage = 0;  // events tried while a message was open
    std::uint64_t countResets = 0;          // the results counts reset at 999 games
};

struct DriveOutcome {
    bool ok = true;
    std::string failure;             // the broken check, with the seed and the step
    std::vector<std::string> trail;  // the last events before it, oldest first
    DriveFigures figures;
};

// Runs `steps` random events from `seed`; stops at the first broken check. With `trace`
// every event is printed on stderr with the state it met. `progress`, when given, holds the
// number of the step under way, for a watchdog.
DriveOutcome drive(std::uint64_t seed, std::uint64_t steps, bool trace = false,
                   std::atomic<std::uint64_t>* progress = nullptr);

}  // namespace tilvora::sim
