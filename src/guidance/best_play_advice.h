#pragma once

// Best Move and Review Last Game: the exact solver's advice on the player's turn, shown in the
// tips window, and its review of the last game that ended, in a window of its own.

#include "guidance/game_review.h"
#include "model/subsystem.h"
#include "solver/best_move.h"
#include "solver/solver.h"
#include "table/player_move.h"

#include <memory>
#include <optional>

namespace tilvora {

// What Best Move tells of one position: the best move, and how many of the mover's fitting
// cards there are and how many of them win.
struct BestMoveAdvice {
    BestMove best;
    int winningCards = 0;
    int fittingCards = 0;
};

// Best Move's answer for `position`. Precondition: !isOver(position).
BestMoveAdvice adviseBestMove(Solver& solver, const SolverPosition& position);

// Best Move's answer found off the window's thread, with the position it answers.
struct BestMoveFoundAhead {
    SolverPosition position;
    BestMoveAdvice advice;
};

class BestPlayAdvice : Subsystem {
public:
    BestPlayAdvice(GameState& state, WindowModel& model, Effects& effects, PlayerMove& playerMove);

    // On the player's turn the best card is selected as P selects it and the tips window says
    // who wins under best play, where to lay it and how many fitting cards win; at any other
    // time the tips window says that it helps on the player's turn only. Nothing counted
    // changes.
    void showBestMove();

    // The review window opened with one line a move of the last game that ended (the one just
    // ended, or else the one before the game under way), or with a line saying that none has.
    void showReview();
    void closeReview();

    // Whether the player is to lay a card now.
    bool playersTurn() const;

    // The position Best Move would solve now, or the game the review would, unless its answer
    // is among those found ahead. The front end may find them off its window's thread.
    std::optional<SolverPosition> positionToAdvise() const;
    std::optional<MoveLog> gameToReview() const;
    // Answers found ahead, each replacing the one of its kind kept before; each is used only
    // for the very position or game it answers, and gives what solving it then would.
    void takeBestMoveFoundAhead(BestMoveFoundAhead found);
    void takeReviewFoundAhead(ReviewFoundAhead found);

private:
    Solver& solver();
    const MoveLog& reviewedGame() const;
    // Whether the answer kept is the one for this position, or for this game.
    bool foundAhead(const SolverPosition& position) const;
    bool foundAhead(const MoveLog& game) const;

    PlayerMove& m_playerMove;
    std::unique_ptr<Solver> m_solver;  // made at the first question: most games never ask
    std::optional<BestMoveFoundAhead> m_bestMoveAhead;
    std::optional<ReviewFoundAhead> m_reviewAhead;
};

}  // namespace tilvora
