#pragma once

// The exact solver. With two sides and all 28 cards dealt, each side can know the other's hand:
// every position has an outcome under best play of both, and the solver answers it, for the
// position and for each of its legal moves. It searches win or lose only, keeps what it learns
// in a table of fixed size allocated once at construction (kept from one question to the next,
// so asking again after a move is cheap), and allocates nothing per position. One solver serves
// one thread.

#include "model/types.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tilvora {

// ---- Cards as bits ---------------------------------------------------------------------------

inline constexpr int kCardCount = 28;
inline constexpr int kHighestNumber = 6;

// A set of cards, bit c for card c of the set's own order 0-0, 0-1, ..., 0-6, 1-1, ..., 6-6 (the
// order in which a deal hands them out).
using CardSet = std::uint32_t;

constexpr CardSet cardBit(int card)
{
    assert(card >= 0 && card < kCardCount);
    return CardSet{1} << card;
}

// The card whose numbers are a and b, in either order.
constexpr int cardIndex(int a, int b)
{
    assert(a >= 0 && a <= kHighestNumber && b >= 0 && b <= kHighestNumber);
    const int low = a < b ? a : b;
    const int high = a < b ? b : a;
    return low * (2 * kHighestNumber + 3 - low) / 2 + (high - low);
}

// A card's two numbers, the smaller first.
struct CardNumbers {
    int low;
    int high;
};
CardNumbers cardNumbers(int card);

// ---- Positions and moves -------------------------------------------------------------------

// A position: both hands, the number each end shows, and the side to move.
struct SolverPosition {
    PerSide<CardSet> hands;
    std::array<int, 2> activeNumber{0, 0};  // per end (kEnd0, kEnd1), as the game state has them
    Side toMove = Side::Player;
};

bool operator==(const SolverPosition& a, const SolverPosition& b);

inline constexpr int kPassCard = -1;

// A card laid at an end, or the pass.
struct SolverMove {
    int card = kPassCard;
    int end = kEnd0;

    bool isPass() const { return card == kPassCard; }
    friend bool operator==(const SolverMove&, const SolverMove&) = default;
};

// At most seven cards carry an end's number, and a card counts once per end it fits.
inline constexpr int kMaxMoves = 14;

struct MoveList {
    std::array<SolverMove, kMaxMoves> moves{};
    int count = 0;

    const SolverMove* begin() const { return moves.data(); }
    const SolverMove* end() const { return moves.data() + count; }
};

constexpr Side opponentOf(Side side)
{
    return side == Side::Player ? Side::Computer : Side::Player;
}

// Whether the game is over: a hand is empty, or neither side holds a card that fits an end.
bool isOver(const SolverPosition& position);

// The winner of a position that is over: the side whose hand is empty; at a deadlock the
// smaller sum of the numbers in hand, with equal sums the side with strictly fewer cards, else
// the computer.
Side finalWinner(const SolverPosition& position);

// The moves of the side to move: each card that fits at each end it fits (a card that fits both
// ends is two moves, whose results may show the same numbers), or the pass alone when it holds
// no card that fits. None when the game is over.
MoveList legalMoves(const SolverPosition& position);

// Whether the side to move can only pass, or the game is over.
bool mustPass(const SolverPosition& position);

// The position after a legal move: the card leaves the hand and its other number shows at its
// end; the other side is to move.
SolverPosition afterMove(const SolverPosition& position, SolverMove move);

// ---- The solver ----------------------------------------------------------------------------

struct MoveOutcome {
    SolverMove move;
    Side winner;  // under best play of both after this move
};

struct Solution {
    Side winner = Side::Computer;                // under best play of both
    int moveCount = 0;                           // 0 when the game is over
    std::array<MoveOutcome, kMaxMoves> moves{};  // in the order of legalMoves

    std::span<const MoveOutcome> outcomes() const&
    {
        return {moves.data(), static_cast<std::size_t>(moveCount)};
    }
    // The span would outlive a temporary solution, as in `for (x : solver.solve(p).outcomes())`.
    std::span<const MoveOutcome> outcomes() const&& = delete;
};

class Solver {
public:
    // A table that stays in a core's own cache searches faster than a larger one that does
    // not; a deal from the opening rarely needs more.
    static constexpr std::size_t kDefaultTableBytes = std::size_t{1} << 20;
    static constexpr std::size_t kMaxTableBytes = std::size_t{64} << 20;

    // A solver whose table takes at most tableBytes (at least one bucket, at most
    // kMaxTableBytes), allocated here once.
    explicit Solver(std::size_t tableBytes = kDefaultTableBytes);

    // The table is the solver's own working memory; copying it would double it for nothing.
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // The side that wins the position under best play of both.
    Side winner(const SolverPosition& position);

    // The winner of the position and of each of its legal moves.
    Solution solve(const SolverPosition& position);

    // Forgets every position learnt; the answers stay the same. Positions of one deal seldom
    // come up in another, so a new deal may start on a cleared table rather than share it with
    // the last deal's.
    void clear();

    // Positions the search has visited since construction.
    std::uint64_t positionsVisited() const { return m_positionsVisited; }

    // The size of the table in bytes, a power of two.
    std::size_t tableBytes() const { return m_table.size() * sizeof(Bucket); }

private:
    // Two entries a bucket; an entry is a position's key shifted left by one with whether the
    // side to move wins in bit 0, and 0 when empty.
    struct Bucket {
        std::uint64_t entries[2];
    };

    bool moverWins(CardSet mover, CardSet other, int low, int high, bool moverIsPlayer);
    bool someMoveWins(CardSet mover, CardSet other, int low, int high, bool moverIsPlayer);
    bool probe(std::uint64_t key, bool& wins) const;
    void store(std::uint64_t key, bool wins, int cardsLeft);

    std::vector<Bucket> m_table;
    std::uint64_t m_indexMask = 0;
    std::uint64_t m_positionsVisited = 0;
};

}  // namespace tilvora
