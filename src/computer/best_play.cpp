/*
 * Answers a level-3 turn from the moves found ahead when one was found for exactly this position,
 * and otherwise searches on the spot. ponder does the same search early, for each position the
 * computer may face next; its list comes back through takeFoundAhead, and choose looks there
 * first. Both searches go through solverFor, which decides whether the solver's table still
 * belongs to the deal in play.
 */
#include "computer/best_play.h"

#include "solver/best_move.h"
#include "solver/game_position.h"

#include <algorithm>

namespace tilvora {

namespace {

// Within a deal hands only shrink: a position whose hands are not within the deal's belongs to
// another deal.
bool withinHands(const SolverPosition& position, const PerSide<CardSet>& hands)
{
    for (Side side : {Side::Player, Side::Computer}) {
        // A single card the deal's hand lacks is enough to refuse the position.
        if ((position.hands[side] & ~hands[side]) != 0)
            return false;
    }
    return true;
}

}  // namespace

bool pondersInto(const SolverPosition& pondered, const SolverPosition& wanted)
{
    if (pondered == wanted)
        return true;
    if (pondered.toMove != Side::Player || wanted.toMove != Side::Computer)
        return false;
    // Only one move deep: the player's reply is tried, never the computer's answer to it.
    const MoveList moves = legalMoves(pondered);
    return std::any_of(moves.begin(), moves.end(),
                       [&](const SolverMove& move) { return afterMove(pondered, move) == wanted; });
}

BestPlay::BestPlay() = default;
BestPlay::~BestPlay() = default;

Solver& BestPlay::solverFor(const SolverPosition& position)
{
    if (!m_solver)
        m_solver = std::make_unique<Solver>();
    // Positions of one deal seldom come up in another: a new deal starts on a clean table.
    if (!withinHands(position, m_dealHands)) {
        // The hands are recorded together with the clearing. Later positions of the deal hold
        // subsets of them and keep the table; going back to a fuller hand clears it again.
        m_solver->clear();
        m_dealHands = position.hands;
    }
    return *m_solver;
}

std::optional<ComputerChoice> BestPlay::choose(const GameState& state, Side side)
{
    const SolverPosition position = solverPosition(state, side);
    if (mustPass(position))
        return std::nullopt;
    // The pass test comes first, so neither the lookup nor the solver is asked for a move where
    // none exists.
    const std::optional<SolverMove> found = foundAhead(position);
    const SolverMove move = found ? *found : bestMove(solverFor(position), position).move;
    return ComputerChoice{slotHolding(state, move.card), move.end == kEnd1};
}

std::vector<MoveFoundAhead> BestPlay::ponder(const SolverPosition& position, std::stop_token stop)
{
    std::vector<MoveFoundAhead> found;
    // After a stop, the loop below still visits the remaining moves, but each call returns at
    // once. A search already begun runs to its end.
    const auto findAt = [&](const SolverPosition& faced) {
        if (stop.stop_requested())
            return;
        // A card that fits both ends with the same number leaves one position twice.
        const bool known = std::any_of(found.begin(), found.end(), [&](const MoveFoundAhead& f) {
            return f.position == faced;
        });
        if (!known && !mustPass(faced))
            found.push_back({faced, bestMove(solverFor(faced), faced).move});
    };
    if (position.toMove == Side::Computer) {
        findAt(position);
        return found;
    }
    for (const SolverMove& move : legalMoves(position))
        findAt(afterMove(position, move));
    return found;
}

void BestPlay::takeFoundAhead(std::vector<MoveFoundAhead> moves)
{
    m_foundAhead = std::move(moves);
}

std::optional<SolverMove> BestPlay::foundAhead(const SolverPosition& position) const
{
    for (const MoveFoundAhead& found : m_foundAhead) {
        if (found.position == position)
            return found.move;
    }
    return std::nullopt;
}

}  // namespace tilvora
