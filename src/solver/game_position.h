#pragma once

// Between the game state and the solver: the only part of the solver that reads a GameState.

#include "model/game_state.h"
#include "solver/solver.h"

namespace tilvora {

// The cards in hand in the player's and the computer's slots.
PerSide<CardSet> handsOf(const std::array<Card, kSlotCount>& cards);

// The solver's position of a game: the cards in hand in the player's and the computer's slots
// and the two active numbers. Whose turn it is the state does not say; the caller gives it.
SolverPosition solverPosition(const GameState& state, Side toMove);

// The slot whose card in hand is `card`, or -1 when no hand holds it.
int slotHolding(const GameState& state, int card);

}  // namespace tilvora
