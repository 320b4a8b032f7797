#pragma once

// Best Move and Review Last Game: the exact solver's advice on the player's turn, shown in the
// tips window, and its review of the last game that ended, in a window of its own.

#include "model/subsystem.h"
#include "solver/solver.h"
#include "table/player_move.h"

#include <memory>

namespace tilvora {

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

private:
    Solver& solver();

    PlayerMove& m_playerMove;
    std::unique_ptr<Solver> m_solver;  // made at the first question: most games never ask
};

}  // namespace tilvora
