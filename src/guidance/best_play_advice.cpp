#include "guidance/best_play_advice.h"

#include "guidance/game_review.h"
#include "model/layout.h"
#include "model/texts.h"
#include "model/tips.h"
#include "solver/best_move.h"
#include "solver/game_position.h"

#include <bit>

namespace tilvora {

BestPlayAdvice::BestPlayAdvice(GameState& state, WindowModel& model, Effects& effects,
                               PlayerMove& playerMove)
    : Subsystem(state, model, effects), m_playerMove(playerMove)
{
}

Solver& BestPlayAdvice::solver()
{
    if (!m_solver)
        m_solver = std::make_unique<Solver>();
    return *m_solver;
}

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
    if (!playersTurn()) {
        window.showTips(InfoMode::Tips, std::string(texts::tr(tips::kBestMoveNotYourTurn)));
        return;
    }
    const SolverPosition position = solverPosition(m_state, Side::Player);
    const BestMove best = bestMove(solver(), position);
    const Solution solution = solver().solve(position);  // kept in the table: no search again
    CardSet fitting = 0;
    CardSet winning = 0;
    for (const MoveOutcome& outcome : solution.outcomes()) {
        fitting |= cardBit(outcome.move.card);
        if (outcome.winner == Side::Player)
            winning |= cardBit(outcome.move.card);
    }
    const CardNumbers numbers = cardNumbers(best.move.card);
    window.showTips(InfoMode::Tips,
                    tips::bestMoveTip(best.winner == Side::Player, numbers.low, numbers.high,
                                      best.move.end, std::popcount(winning),
                                      std::popcount(fitting)));
    // While the Gaple choice is open its card waits for an end: the advice only speaks.
    if (!m_model.gapleChoice.open)
        m_playerMove.selectCard(slotHolding(m_state, best.move.card));
}

void BestPlayAdvice::showReview()
{
    const bool justEnded = m_state.gameOver && m_state.outcome != Outcome::None
                           && m_state.outcome != Outcome::Abandoned;
    const MoveLog& log = justEnded ? m_state.moveLog : m_state.lastEndedGame;
    ReviewView& review = m_model.review;
    review.shown = true;
    review.lines.clear();
    if (log.started)
        review.lines = reviewLines(reviewGame(solver(), log));
    if (review.lines.empty())
        review.lines.emplace_back(texts::tr(texts::kReviewNoGame));
}

void BestPlayAdvice::closeReview()
{
    m_model.review = ReviewView{};
}

}  // namespace tilvora
