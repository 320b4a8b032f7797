#pragma once

// Level 3: the exact solver's best play for one game, and the moves found ahead of the
// computer's turn ("pondering") while the player thinks.

#include "computer/computer_player.h"
#include "model/game_state.h"
#include "solver/solver.h"

#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace tilvora {

// The computer's best move in a position, found ahead of its turn.
struct MoveFoundAhead {
    SolverPosition position;  // the computer to move
    SolverMove move;
};

// Whether pondering `pondered` finds the computer's move in `wanted`: the same position, or,
// with the player to move in `pondered`, one that a legal move of the player leaves.
bool pondersInto(const SolverPosition& pondered, const SolverPosition& wanted);

// Best play for one game at a time: one solver, its table kept warm from move to move and
// cleared when a position is not one of the deal it last searched, and the moves found ahead.
// The answer never depends on the table or on what was found ahead: the solver is exact and
// breaks ties by its order of moves. An object serves one thread at a time; it is never copied,
// so each thread that plays best play holds its own.
class BestPlay {
public:
    BestPlay();
    ~BestPlay();
    BestPlay(const BestPlay&) = delete;
    BestPlay& operator=(const BestPlay&) = delete;

    // The best move of `side` in `state`: the move found ahead for this very position, else
    // solved now. Empty when the side holds no card that fits.
    std::optional<ComputerChoice> choose(const GameState& state, Side side);

    // The computer's best move in each position it can face at its next turn: `position`
    // itself when the computer is to move, else the position after each legal move of the
    // player (the computer's passes need no search). `stop` is read between positions; what
    // was found by then is returned.
    std::vector<MoveFoundAhead> ponder(const SolverPosition& position, std::stop_token stop = {});

    // Moves found ahead by another object (the window's worker) for this game; they replace
    // those kept before.
    void takeFoundAhead(std::vector<MoveFoundAhead> moves);

    // The move found ahead for `position`, if any.
    std::optional<SolverMove> foundAhead(const SolverPosition& position) const;

    // The solver, its table kept for `position`'s deal: other questions on the positions of
    // this game (Best Move's) find there what pondering learnt.
    Solver& solverFor(const SolverPosition& position);

private:
    // Made at the first search: a game at levels 1 and 2, or one pondered throughout, never
    // needs it.
    std::unique_ptr<Solver> m_solver;
    PerSide<CardSet> m_dealHands{};  // the hands when the table was last cleared
    std::vector<MoveFoundAhead> m_foundAhead;
};

}  // namespace tilvora
