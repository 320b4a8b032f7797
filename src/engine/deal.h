#pragma once

// The shuffle of a new deal and its seed.

#include "engine/random.h"
#include "engine/types.h"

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

}  // namespace tilvora
