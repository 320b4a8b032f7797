#pragma once

// The program start, the shuffle of a new deal and its seed, and the opening with the 0-0 card.

#include "model/random.h"
#include "model/setup.h"
#include "model/subsystem.h"
#include "model/types.h"
#include "play/turns.h"
#include "storage/settings.h"

#include <array>
#include <ctime>

namespace tilvora {

// The deal's seed value Y / (S + M) from the year, minute and second of the clock; Y alone at
// minute 0, second 0, where the divisor would be 0.
double clockSeedValue(int year, int minute, int second);
double clockSeedValue(const std::tm& now);

// L[n]: the slot that card n of the canonical order (0-0, 0-1, ..., 6-6) goes into. Each
// position r = 27 .. 1 swaps with one below it, so L[n] = n never stays.
std::array<int, kSlotCount> shuffledSlots(Random& random);

class Deal : Subsystem {
public:
    Deal(GameState& state, WindowModel& model, Effects& effects, SettingsKeeper& settings,
         Random& random, const ScreenMetrics& screen, Turns& turns);

    // Form_Load: the program start, run again by every restart: settings, then a deal.
    void Form_Load();
    // Awal ("beginning"): shuffle, deal and open the game.
    void Awal();
    // discard00: lay the 0-0 card and hand the turn on.
    void discard00();
    // firstDealDone set, then the program start again.
    void restart();

private:
    SettingsKeeper& m_settings;
    Random& m_random;
    const ScreenMetrics& m_screen;
    Turns& m_turns;
};

}  // namespace tilvora
