#pragma once

// Best play of one move: the choice that level 3 makes and that Best Move shows.

#include "solver/solver.h"

namespace tilvora {

struct BestMove {
    SolverMove move;
    Side winner = Side::Computer;  // of the position, under best play of both
};

// A winning move whenever one exists; when every move loses, the one that leaves the other side
// the fewest winning answers. Ties go to the first in legalMoves' order: the cards at end 0 in
// the set's order (0-0, 0-1, ..., 6-6), then those at end 1. Precondition: !isOver(position).
BestMove bestMove(Solver& solver, const SolverPosition& position);

}  // namespace tilvora
