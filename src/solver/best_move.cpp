#include "solver/best_move.h"

#include <algorithm>

namespace tilvora {

BestMove bestMove(Solver& solver, const SolverPosition& position)
{
    assert(!isOver(position));
    const Solution solution = solver.solve(position);
    BestMove best;
    best.winner = solution.winner;
    const auto outcomes = solution.outcomes();
    const auto winning = std::find_if(outcomes.begin(), outcomes.end(), [&](const MoveOutcome& o) {
        return o.winner == position.toMove;
    });
    if (winning != outcomes.end()) {
        best.move = winning->move;
        return best;
    }
    // Every move loses: make the other side's winning answers as few as they can be, so that a
    // mistake of theirs is as likely as it can be.
    int fewest = kMaxMoves + 1;
    for (const MoveOutcome& outcome : outcomes) {
        const SolverPosition next = afterMove(position, outcome.move);
        int answers = 0;
        if (!isOver(next)) {
            const Solution answered = solver.solve(next);
            for (const MoveOutcome& answer : answered.outcomes())
                answers += answer.winner == next.toMove ? 1 : 0;
        }
        if (answers < fewest) {
            fewest = answers;
            best.move = outcome.move;
        }
    }
    return best;
}

}  // namespace tilvora
