#pragma once

// The computer player's choice of card and end.

#include "engine/game_state.h"

#include <optional>

namespace tilvora {

struct ComputerChoice {
    int slot;
    bool end1Requested;
};

// komputer's choice for one move at computerLevel (1 or 2), with the move's one random draw r
// in [0, 1). Sets state.currentSlot as it examines slots (at the end: the chosen slot) and
// changes nothing else of the state. Precondition: NoMatchingCard(14, 27) == 0.
std::optional<ComputerChoice> chooseComputerMove(GameState& state, int computerLevel, double r);

}  // namespace tilvora
