#pragma once

// Best Move: the exact solver's advice on the player's turn, shown in the tips window.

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

    // Whether the player is to lay a card now.
    bool playersTurn() const;

private:
    Solver& solver();

    PlayerMove& m_playerMove;
    std::unique_ptr<Solver> m_solver;  // made at the first question: most games never ask
};

}  // namespace tilvora
