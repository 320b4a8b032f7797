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
// falls back to that; level 3 is BestPlay's (computer/best_play.h). Empty only when no card
// fits. Precondition: !NoMatchingCard(14, 27).
std::optional<ComputerChoice> chooseComputerMove(const GameState& state, ComputerLevel level,
                                                 double r);

// The same rules playing the player's seat, for self-play: the choice chooseComputerMove would
// make if the two hands changed places, so that level 2 reads the computer's hand as it reads
// the player's. The slot returned is the player's, 0..13; the state is not changed. Empty only
// when none of the player's cards fits. Levels 1 and 2 only: the end of a deadlock favours the
// computer, so best play cannot change seats; BestPlay plays either seat.
std::optional<ComputerChoice> choosePlayerSeatMove(const GameState& state, ComputerLevel level,
                                                   double r);

}  // namespace tilvora
