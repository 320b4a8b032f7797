#pragma once

// The statistics window's rules: the counts of wins and losses, and clearing them.

#include "model/subsystem.h"
#include "storage/storage.h"

namespace tilvora {

class StatisticsRules : Subsystem {
public:
    StatisticsRules(GameState& state, WindowModel& model, Effects& effects, Storage& storage);

    // stat_Click: the statistics menu entry stat; the statistics window kalahmenang ("lose,
    // win") over a main window that refuses input.
    void stat_Click();
    // ShowStatistics: the counts and shares from the results file.
    void ShowStatistics();
    // hapusrec_Click ("clear the record"): both counts cleared.
    void hapusrec_Click();
    // tutuprec_Click ("close the record"): the statistics window closed.
    void tutuprec_Click();

private:
    Storage& m_storage;
};

}  // namespace tilvora
