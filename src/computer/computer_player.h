#pragma once

// The computer player's choice of card and end.

#include "model/game_state.h"

#include <optional>

namespace tilvora {

struct ComputerChoice {
    int slot;            // the computer's card to lay, 14..27
    bool end1Requested;  // lay it at end 1 even when it also fits end 0
};

// komputer's choice for one move at `level`, with the move's one random draw r in [0, 1). Level
// 1 takes the first card that fits, in the direction r picks; level 2 tries its rules first and
// falls back to that. Empty only when no card fits. Precondition: !NoMatchingCard(14, 27).
std::optional<ComputerChoice> chooseComputerMove(const GameState& state, ComputerLevel level,
                                                 double r);

// Level 3's move for the computer in `state`, found ahead of its turn: from a new deal it can
// take tens of milliseconds, so a front end that must not wait runs this on a thread of its own
// while the turn timer runs; chooseComputerMove then takes the move from here when the position
// is the same, and finds it itself otherwise (either way the same move). Any thread may call
// it. Does nothing when the computer holds no card that fits.
void findBestPlayAhead(const GameState& state);

// The same rules playing the player's seat, for self-play: the choice chooseComputerMove would
// make if the two hands changed places, so that level 2 reads the computer's hand as it reads
// the player's. The slot returned is the player's, 0..13; the state is not changed. Empty only
// when none of the player's cards fits.
std::optional<ComputerChoice> choosePlayerSeatMove(const GameState& state, ComputerLevel level,
                                                   double r);

}  // namespace tilvora
