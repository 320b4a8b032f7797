#include "guidance/game_review.h"

#include "model/texts.h"

namespace tilvora {

namespace {

std::string winnerWords(Side winner)
{
    return std::string(winner == Side::Player ? texts::kReviewYouWin : texts::kReviewComputerWins);
}

std::string endWords(int end)
{
    return std::string(end == kEnd0 ? texts::kRightTop : texts::kLeftBottom);
}

std::string cardWords(int low, int high)
{
    return std::to_string(low) + "-" + std::to_string(high);
}

}  // namespace

std::vector<ReviewedMove> reviewGame(Solver& solver, const MoveLog& log)
{
    std::vector<ReviewedMove> reviewed;
    if (!log.started)
        return reviewed;
    SolverPosition position;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Card& card = log.opening[slot];
        if (card.inHand())
            position.hands[ownerOf(slot)] |= cardBit(cardIndex(card.topNumber, card.bottomNumber));
    }
    for (int i = 0; i < log.count; ++i) {
        const LoggedMove& logged = log.moves[i];
        position.toMove = logged.side;
        SolverMove move;
        if (!logged.pass) {
            move = {cardIndex(logged.topNumber, logged.bottomNumber), logged.end};
            const CardNumbers n = cardNumbers(move.card);
            const int shown = position.activeNumber[move.end];
            if ((position.hands[logged.side] & cardBit(move.card)) == 0
                || (n.low != shown && n.high != shown))
                break;  // not a move of this replay: the log went its own way
        } else if (!legalMoves(position).moves[0].isPass()) {
            break;
        }
        ReviewedMove line;
        line.move = logged;
        line.winnerBefore = solver.winner(position);
        const SolverPosition next = afterMove(position, move);
        line.winnerAfter = solver.winner(next);
        line.mistake = line.winnerBefore == logged.side && line.winnerAfter != logged.side;
        if (line.mistake) {
            const Solution solution = solver.solve(position);
            for (const MoveOutcome& outcome : solution.outcomes()) {
                if (outcome.winner == logged.side) {
                    line.keeper = outcome.move;
                    break;
                }
            }
        }
        reviewed.push_back(line);
        position = next;
    }
    return reviewed;
}

std::vector<std::string> reviewLines(const std::vector<ReviewedMove>& moves)
{
    std::vector<std::string> lines;
    lines.reserve(moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const ReviewedMove& m = moves[i];
        const bool player = m.move.side == Side::Player;
        std::string line = std::to_string(i + 1) + ". ";
        if (m.move.pass) {
            line += player ? texts::kReviewYouPass : texts::kReviewComputerPasses;
        } else {
            const CardNumbers n = cardNumbers(cardIndex(m.move.topNumber, m.move.bottomNumber));
            line += player ? texts::kReviewYou : texts::kReviewComputer;
            line += texts::kReviewLaid;
            line += cardWords(n.low, n.high) + std::string(texts::kReviewAt) + endWords(m.move.end);
        }
        line += ": " + winnerWords(m.winnerBefore) + std::string(texts::kReviewBefore)
                + winnerWords(m.winnerAfter) + std::string(texts::kReviewAfter);
        if (m.mistake && m.keeper) {
            const CardNumbers k = cardNumbers(m.keeper->card);
            line += std::string(texts::kReviewMistake) + cardWords(k.low, k.high)
                    + std::string(texts::kReviewAt) + endWords(m.keeper->end)
                    + std::string(texts::kReviewWouldHaveKept);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace tilvora
