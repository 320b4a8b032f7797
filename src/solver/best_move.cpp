#include "solver/best_move.h"

namespace tilvora {

BestMove bestMove(Solver& solver, const SolverPosition& position)
{
    assert(!isOver(position));
    const Solution solution = solver.solve(position);
    BestMove best;
    best.winner = solution.winner;
    best.fittingMoves = solution.moveCount;
    best.move = solution.moves[0].move;
    for (const MoveOutcome& outcome : solution.outcomes()) {
        if (outcome.winner == position.toMove)
            ++best.winningMoves;
    }
    if (best.winningMoves > 0) {
        for (const MoveOutcome& outcome : solution.outcomes()) {
            if (outcome.winner == position.toMove) {
                best.move = outcome.move;
                break;
            }
        }
        return best;
    }
    // Every move loses: make the other side's winning answers as few as they can be, so that a
    // mistake of theirs is as likely as it can be.
    int fewest = kMaxMoves + 1;
    for (const MoveOutcome& outcome : solution.outcomes()) {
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
