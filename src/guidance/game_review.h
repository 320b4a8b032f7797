#pragma once

// The review of a game: each move of both sides with the winner under best play before and
// after it, and where a move threw a won game away, the card that would have kept it.

#include "model/game_state.h"
#include "solver/solver.h"

#include <optional>
#include <string>
#include <vector>

namespace tilvora {

struct ReviewedMove {
    LoggedMove move;
    Side winnerBefore = Side::Computer;  // under best play, the mover to move
    Side winnerAfter = Side::Computer;
    bool mistake = false;              // the mover won before and loses after
    std::optional<SolverMove> keeper;  // with a mistake: the first move that keeps the win
};

// The review of one game, found off the window's thread, with the game it answers.
struct ReviewFoundAhead {
    MoveLog game;
    std::vector<ReviewedMove> moves;
};

// Whether two logs hold the same game: the same opening and the same moves.
bool sameGame(const MoveLog& a, const MoveLog& b);

// The log's moves replayed from its opening, as far as they are legal there.
std::vector<ReviewedMove> reviewGame(Solver& solver, const MoveLog& log);

// One line a move, numbered from 1, in the review window's words.
std::vector<std::string> reviewLines(const std::vector<ReviewedMove>& moves);

}  // namespace tilvora
