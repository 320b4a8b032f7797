/*
 * Copies the counts and shares from storage into the window model, once when the window opens and
 * again after the record is cleared. The main window is disabled when the statistics open and
 * released when they close.
 */
#include "window_rules/statistics_rules.h"

#include "storage/results.h"

namespace tilvora {

StatisticsRules::StatisticsRules(GameState& state, WindowModel& model, Effects& effects,
                                 Storage& storage)
    : Subsystem(state, model, effects), m_storage(storage)
{
}

void StatisticsRules::stat_Click()
{
    m_model.mainEnabled = false;
    m_model.statistics.shown = true;
    ShowStatistics();
}

void StatisticsRules::ShowStatistics()
{
    // An unreadable file leaves what the labels showed before.
    if (const auto statistics = readStatistics(m_storage)) {
        StatisticsView& view = m_model.statistics;
        view.wins = statistics->wins;
        view.loses = statistics->loses;
        view.pwins = statistics->pwins;
        view.ploses = statistics->ploses;
    }
}

void StatisticsRules::hapusrec_Click()
{
    // Clearing does not touch the view's copies here; they change through the reading that
    // follows, so it must come second.
    RecordResult(m_storage, RecordMode::ClearCounts, m_effects.messenger());
    ShowStatistics();
}

void StatisticsRules::tutuprec_Click()
{
    m_model.statistics.shown = false;
    releaseMainWindow(m_model);
}

}  // namespace tilvora
