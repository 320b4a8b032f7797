/*
 * Runs solver searches one at a time on a single thread. search and cancel leave their orders
 * under m_lock; run takes the waiting job, works through its parts and hands each result to the
 * delivery callback on the worker's thread. Nothing queues: a newer job replaces the waiting one
 * and stops the one under way.
 */
#include "ui/ponder_worker.h"

namespace tilvora::ui {

PonderWorker::PonderWorker(Delivery deliver)
    : m_deliver(std::move(deliver)), m_thread([this](std::stop_token stop) { run(stop); })
{
}

PonderWorker::~PonderWorker()
{
    // Cancel comes first: the wait in run returns true while a job is waiting, even after a stop
    // request, so a job left there would still be started.
    cancel();
    m_thread.request_stop();
    m_thread.join();
}

std::uint64_t PonderWorker::search(Search search)
{
    const std::lock_guard guard(m_lock);
    m_jobStop.request_stop();
    // A stop source can't be reset once used, so each job gets a fresh one.
    m_jobStop = std::stop_source();
    m_waiting = std::move(search);
    m_wake.notify_one();
    return ++m_job;
}

void PonderWorker::cancel()
{
    const std::lock_guard guard(m_lock);
    m_jobStop.request_stop();
    m_waiting.reset();
    ++m_job;
}

void PonderWorker::run(std::stop_token stop)
{
    for (;;) {
        Search search;
        std::uint64_t job = 0;
        std::stop_token jobStop;
        {
            std::unique_lock lock(m_lock);
            if (!m_wake.wait(lock, stop, [this] { return m_waiting.has_value(); }))
                return;
            search = std::move(*m_waiting);
            m_waiting.reset();
            job = m_job;
            jobStop = m_jobStop.get_token();
        }
        // m_lock is free from here on, so search and cancel never wait for the solver.
        if (search.ponder) {
            std::vector<MoveFoundAhead> moves = m_bestPlay.ponder(*search.ponder, jobStop);
            if (jobStop.stop_requested())
                continue;
            Found found;
            found.moves = std::move(moves);
            m_deliver(job, std::move(found));
        }
        if (search.bestMove && !jobStop.stop_requested()) {
            // After pondering the same position every answer to it is in the table.
            const SolverPosition& position = *search.bestMove;
            BestMoveAdvice advice = adviseBestMove(m_bestPlay.solverFor(position), position);
            if (jobStop.stop_requested())
                continue;
            Found found;
            found.bestMove = BestMoveFoundAhead{position, advice};
            m_deliver(job, std::move(found));
        }
        if (search.review && !jobStop.stop_requested()) {
            if (!m_reviewSolver)
                m_reviewSolver = std::make_unique<Solver>();
            // The stop token doesn't reach reviewGame, so a cancelled review runs to its end and
            // is then dropped.
            std::vector<ReviewedMove> moves = reviewGame(*m_reviewSolver, *search.review);
            if (jobStop.stop_requested())
                continue;
            Found found;
            found.review = ReviewFoundAhead{*search.review, std::move(moves)};
            m_deliver(job, std::move(found));
        }
    }
}

}  // namespace tilvora::ui
