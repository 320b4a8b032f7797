/*
 * Tells the player the best move and shows a move-by-move review of a game. Both answers come
 * either from a search made on the spot or from one found ahead. positionToAdvise and gameToReview
 * give out what still needs solving, and the two take methods store the results. A stored answer
 * is used only while its position or game equals the one being asked about, so an outdated one is
 * simply passed over.
 */
#include "guidance/best_play_advice.h"

#include "model/layout.h"
#include "model/texts.h"
#include "model/tips.h"
#include "solver/game_position.h"

#include <bit>

namespace tilvora {

// Counts cards, not moves: a card that fits both ends gives two outcomes but sets one bit. If card
// A fits both ends and wins at one, and card B fits one end and loses, fittingCards is 2 and
// winningCards is 1.
BestMoveAdvice adviseBestMove(Solver& solver, const SolverPosition& position)
{
    BestMoveAdvice advice;
    advice.best = bestMove(solver, position);
    const Solution solution = solver.solve(position);  // kept in the table: no search again
    CardSet fitting = 0;
    CardSet winning = 0;
    for (const MoveOutcome& outcome : solution.outcomes()) {
        fitting |= cardBit(outcome.move.card);
        if (outcome.winner == position.toMove)
            winning |= cardBit(outcome.move.card);
    }
    advice.winningCards = std::popcount(winning);
    advice.fittingCards = std::popcount(fitting);
    return advice;
}

BestPlayAdvice::BestPlayAdvice(GameState& state, WindowModel& model, Effects& effects,
                               PlayerMove& playerMove)
    : Subsystem(state, model, effects), m_playerMove(playerMove)
{
}

// The solver is created at the first search and then kept, so a game that never asks for advice
// does not build one.
Solver& BestPlayAdvice::solver()
{
    if (!m_solver)
        m_solver = std::make_unique<Solver>();
    return *m_solver;
}

// Advice needs a settled position: no tutorial, no running timer or pending computer reply, and a
// player who has a card to lay.
bool BestPlayAdvice::playersTurn() const
{
    return !m_state.gameOver && !m_state.tutorial.tutorialOn && !m_model.timer.running
           && !m_state.computerReplyPending && m_model.discardShown
           && !m_state.NoMatchingCard(Side::Player);
}

void BestPlayAdvice::showBestMove()
{
    InfoWindowView& window = m_model.infoWindow;
    window.place = layout::kTipsWindowPlace;
    window.placeAgain();
    // Out of turn, the window still opens, but with a fixed text; nothing is solved and no card is
    // selected.
    if (!playersTurn()) {
        window.showTips(InfoMode::Tips, std::string(texts::tr(tips::kBestMoveNotYourTurn)));
        return;
    }
    const SolverPosition position = solverPosition(m_state, Side::Player);
    const BestMoveAdvice advice =
        foundAhead(position) ? m_bestMoveAhead->advice : adviseBestMove(solver(), position);
    const BestMove& best = advice.best;
    const CardNumbers numbers = cardNumbers(best.move.card);
    window.showTips(InfoMode::Tips,
                    tips::bestMoveTip(best.winner == Side::Player, numbers.low, numbers.high,
                                      best.move.end, advice.winningCards, advice.fittingCards));
    // While the Gaple choice is open its card waits for an end: the advice only speaks.
    if (!m_model.gapleChoice.open)
        m_playerMove.selectCard(slotHolding(m_state, best.move.card));
}

bool BestPlayAdvice::foundAhead(const SolverPosition& position) const
{
    return m_bestMoveAhead && m_bestMoveAhead->position == position;
}

bool BestPlayAdvice::foundAhead(const MoveLog& game) const
{
    return m_reviewAhead && sameGame(m_reviewAhead->game, game);
}

// A game that has just ended is read from the current log. While a game is running, or after one
// was abandoned, the last ended game is reviewed instead.
const MoveLog& BestPlayAdvice::reviewedGame() const
{
    const bool justEnded = m_state.gameOver && m_state.outcome != Outcome::None
                           && m_state.outcome != Outcome::Abandoned;
    return justEnded ? m_state.moveLog : m_state.lastEndedGame;
}

void BestPlayAdvice::showReview()
{
    const MoveLog& log = reviewedGame();
    ReviewView& review = m_model.review;
    review.shown = true;
    review.lines.clear();
    if (log.started) {
        review.lines = foundAhead(log) ? reviewLines(m_reviewAhead->moves)
                                       : reviewLines(reviewGame(solver(), log));
    }
    // Covers both a log that never started and a review that yields no lines, so the window is not
    // left blank.
    if (review.lines.empty())
        review.lines.emplace_back(texts::tr(texts::kReviewNoGame));
}

void BestPlayAdvice::closeReview()
{
    m_model.review = ReviewView{};
}

// Empty means there is nothing to search: either it is not the player's turn or the answer is
// already stored.
std::optional<SolverPosition> BestPlayAdvice::positionToAdvise() const
{
    if (!playersTurn())
        return std::nullopt;
    const SolverPosition position = solverPosition(m_state, Side::Player);
    if (foundAhead(position))
        return std::nullopt;
    return position;
}

std::optional<MoveLog> BestPlayAdvice::gameToReview() const
{
    const MoveLog& log = reviewedGame();
    if (!log.started || foundAhead(log))
        return std::nullopt;
    return log;
}

// Replaces any earlier answer without checking it against the current position; foundAhead does
// that when the answer is needed.
void BestPlayAdvice::takeBestMoveFoundAhead(BestMoveFoundAhead found)
{
    m_bestMoveAhead = std::move(found);
}

void BestPlayAdvice::takeReviewFoundAhead(ReviewFoundAhead found)
{
    m_reviewAhead = std::move(found);
}

}  // namespace tilvora
