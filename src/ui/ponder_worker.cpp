#include "ui/ponder_worker.h"

namespace tilvora::ui {

PonderWorker::PonderWorker(Delivery deliver)
    : m_deliver(std::move(deliver)), m_thread([this](std::stop_token stop) { run(stop); })
{
}

PonderWorker::~PonderWorker()
{
    cancel();
    m_thread.request_stop();
    m_thread.join();
}

std::uint64_t PonderWorker::ponder(const SolverPosition& position)
{
    const std::lock_guard guard(m_lock);
    m_jobStop.request_stop();
    m_jobStop = std::stop_source();
    m_waiting = position;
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
        SolverPosition position;
        std::uint64_t job = 0;
        std::stop_token jobStop;
        {
            std::unique_lock lock(m_lock);
            if (!m_wake.wait(lock, stop, [this] { return m_waiting.has_value(); }))
                return;
            position = *m_waiting;
            m_waiting.reset();
            job = m_job;
            jobStop = m_jobStop.get_token();
        }
        std::vector<MoveFoundAhead> moves = m_bestPlay.ponder(position, jobStop);
        if (!jobStop.stop_requested())
            m_deliver(job, std::move(moves));
    }
}

}  // namespace tilvora::ui
