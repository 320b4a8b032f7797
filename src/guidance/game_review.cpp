/*
 * Replays a logged game through the exact solver and words the outcome for display. reviewGame
 * rebuilds the hands from the opening, carries one position through the logged moves and records
 * who wins before and after each; reviewLines turns those records into text without asking the
 * solver again. sameGame compares two logs only as far as their counts.
 */
#include "guidance/game_review.h"

#include "model/texts.h"
#include "solver/best_move.h"
#include "solver/game_position.h"

#include <algorithm>

namespace tilvora {

namespace {

std::string_view winnerWords(Side winner)
{
    return texts::tr(winner == Side::Player ? texts::kReviewYouWin : texts::kReviewComputerWins);
}

std::string_view endWords(int end)
{
    return texts::tr(end == kEnd0 ? texts::kRightTop : texts::kLeftBottom);
}

std::string cardWords(int low, int high)
{
    // The numbers come from the card's index as low and high, so a line does not tell which half
    // was on top.
    return std::to_string(low) + "-" + std::to_string(high);
}

}  // namespace

bool sameGame(const MoveLog& a, const MoveLog& b)
{
    // Past its count a log keeps what an earlier game left there.
    return a.started == b.started && a.count == b.count && a.opening == b.opening
           && std::equal(a.moves.begin(), a.moves.begin() + a.count, b.moves.begin());
}

std::vector<ReviewedMove> reviewGame(Solver& solver, const MoveLog& log)
{
    std::vector<ReviewedMove> reviewed;
    if (!log.started)
        return reviewed;
    SolverPosition position;
    position.hands = handsOf(log.opening);
    for (int i = 0; i < log.count; ++i) {
        const LoggedMove& logged = log.moves[i];
        // The mover is taken from the log at each step, whatever side the previous position named.
        position.toMove = logged.side;
        SolverMove move;
        if (!logged.pass) {
            move = {cardIndex(logged.topNumber, logged.bottomNumber), logged.end};
            const CardNumbers n = cardNumbers(move.card);
            const int shown = position.activeNumber[move.end];
            // The card must still be in the mover's hand and carry the number shown at the chosen
            // end, on either half. With 5 shown, 2-5 goes on and 2-4 ends the replay, keeping the
            // lines found so far.
            if ((position.hands[logged.side] & cardBit(move.card)) == 0
                || (n.low != shown && n.high != shown))
                break;  // not a move of this replay: the log went its own way
        } else if (!mustPass(position)) {
            break;
        }
        ReviewedMove line;
        line.move = logged;
        line.winnerBefore = solver.winner(position);
        const SolverPosition next = afterMove(position, move);
        line.winnerAfter = solver.winner(next);
        // A mover who was already losing makes no mistake here: for the player's move, Player
        // before and Computer after is marked, Computer before and after is not.
        line.mistake = line.winnerBefore == logged.side && line.winnerAfter != logged.side;
        if (line.mistake)
            line.keeper = bestMove(solver, position).move;  // in a won position, the first winner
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
        const std::string number = std::to_string(i + 1);
        const std::string_view before = winnerWords(m.winnerBefore);
        const std::string_view after = winnerWords(m.winnerAfter);
        if (m.move.pass) {
            lines.push_back(texts::formatted(
                texts::tr(player ? texts::kReviewYouPassed : texts::kReviewComputerPassed),
                {number, before, after}));
            continue;
        }
        const CardNumbers n = cardNumbers(cardIndex(m.move.topNumber, m.move.bottomNumber));
        const std::string card = cardWords(n.low, n.high);
        const std::string_view end = endWords(m.move.end);
        // The keeper is dereferenced below, so it must be present as well as the mistake flag.
        if (m.mistake && m.keeper) {
            const CardNumbers k = cardNumbers(m.keeper->card);
            lines.push_back(texts::formatted(texts::tr(player ? texts::kReviewYouLaidMistake
                                                              : texts::kReviewComputerLaidMistake),
                                             {number, card, end, before, after,
                                              cardWords(k.low, k.high), endWords(m.keeper->end)}));
        } else {
            lines.push_back(texts::formatted(
                texts::tr(player ? texts::kReviewYouLaid : texts::kReviewComputerLaid),
                {number, card, end, before, after}));
        }
    }
    return lines;
}

}  // namespace tilvora
