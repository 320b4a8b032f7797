#pragma once

// The window's one worker thread for the exact solver: level 3's moves found ahead, Best Move's
// answer and the review, so that the window's thread never searches and the table stays warm
// from turn to turn of a game.

#include "computer/best_play.h"
#include "guidance/best_play_advice.h"
#include "guidance/game_review.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace tilvora::ui {

// What one job seeks. Each part is found in this order and delivered as soon as it is found.
struct Search {
    std::optional<SolverPosition> ponder;    // level 3's moves, as BestPlay::ponder finds them
    std::optional<SolverPosition> bestMove;  // Best Move's answer; the player to move
    std::optional<MoveLog> review;           // the review of this game

    bool empty() const { return !ponder && !bestMove && !review; }
};

// One part of a job, found.
struct Found {
    std::optional<std::vector<MoveFoundAhead>> moves;
    std::optional<BestMoveFoundAhead> bestMove;
    std::optional<ReviewFoundAhead> review;
};

class PonderWorker {
public:
    // Called on the worker's thread with a job's number and one part it found; a job stopped
    // or replaced delivers nothing more.
    using Delivery = std::function<void(std::uint64_t job, Found found)>;

    explicit PonderWorker(Delivery deliver);
    // Stops the job under way (it ends within one position's search, Best Move's answer or
    // the review) and the thread.
    ~PonderWorker();

    PonderWorker(const PonderWorker&) = delete;
    PonderWorker& operator=(const PonderWorker&) = delete;

    // Seek `search` in place of any job under way or waiting; returns the job's number.
    std::uint64_t search(Search search);
    // Stop the job under way or waiting, if any.
    void cancel();

private:
    void run(std::stop_token stop);

    Delivery m_deliver;
    std::mutex m_lock;
    std::condition_variable_any m_wake;
    std::optional<Search> m_waiting;  // under m_lock
    std::uint64_t m_job = 0;          // under m_lock: the newest job's number
    std::stop_source m_jobStop;       // under m_lock: the current job's
    // The worker thread's alone. Reviews have a table of their own: the last game's deal would
    // otherwise clear the one that level 3 keeps warm for the game under way.
    BestPlay m_bestPlay;
    std::unique_ptr<Solver> m_reviewSolver;  // made at the first review
    std::jthread m_thread;                   // last: it starts once the rest is built
};

}  // namespace tilvora::ui
