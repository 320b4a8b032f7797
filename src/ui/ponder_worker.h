#pragma once

// The window's one worker thread for level 3: it owns the solver that ponders, so that the
// window's thread never searches and the table stays warm from turn to turn of a game.

#include "computer/best_play.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace tilvora::ui {

class PonderWorker {
public:
    // Called on the worker's thread with a job's number and what it found, once per job that
    // ran to its end; a job stopped or replaced delivers nothing.
    using Delivery = std::function<void(std::uint64_t job, std::vector<MoveFoundAhead> moves)>;

    explicit PonderWorker(Delivery deliver);
    // Stops the job under way (it ends within one position's search) and the thread.
    ~PonderWorker();

    PonderWorker(const PonderWorker&) = delete;
    PonderWorker& operator=(const PonderWorker&) = delete;

    // Ponder `position` in place of any job under way or waiting; returns the job's number.
    std::uint64_t ponder(const SolverPosition& position);
    // Stop the job under way or waiting, if any.
    void cancel();

private:
    void run(std::stop_token stop);

    Delivery m_deliver;
    std::mutex m_lock;
    std::condition_variable_any m_wake;
    std::optional<SolverPosition> m_waiting;  // under m_lock
    std::uint64_t m_job = 0;                  // under m_lock: the newest job's number
    std::stop_source m_jobStop;               // under m_lock: the current job's
    BestPlay m_bestPlay;                      // the worker thread's alone
    std::jthread m_thread;                    // last: it starts once the rest is built
};

}  // namespace tilvora::ui
