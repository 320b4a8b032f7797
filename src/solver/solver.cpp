#include "solver/solver.h"

#include <algorithm>
#include <bit>

namespace tilvora {

namespace {

constexpr int kNumberCount = kHighestNumber + 1;

struct CardTables {
    std::array<CardNumbers, kCardCount> numbers{};
    std::array<int, kCardCount> sum{};                                  // both numbers added
    std::array<CardSet, kNumberCount> carrying{};                       // the cards that carry n
    std::array<std::array<int, kNumberCount>, kNumberCount> endPair{};  // unordered, 0..27
};

constexpr CardTables makeTables()
{
    CardTables t;
    for (int low = 0; low < kNumberCount; ++low) {
        for (int high = low; high < kNumberCount; ++high) {
            const int card = cardIndex(low, high);
            t.numbers[card] = {low, high};
            t.sum[card] = low + high;
            t.carrying[low] |= cardBit(card);
            t.carrying[high] |= cardBit(card);
            t.endPair[low][high] = card;
            t.endPair[high][low] = card;
        }
    }
    return t;
}

constexpr CardTables kTables = makeTables();

// Counted by halves of ever wider fields: without a popcount instruction in the baseline
// x86-64 set, std::popcount is a library call.
constexpr int countOf(std::uint32_t set)
{
    set = set - ((set >> 1) & 0x55555555u);
    set = (set & 0x33333333u) + ((set >> 2) & 0x33333333u);
    set = (set + (set >> 4)) & 0x0f0f0f0fu;
    return static_cast<int>((set * 0x01010101u) >> 24);
}

constexpr int countOf(std::uint64_t set)
{
    return countOf(static_cast<std::uint32_t>(set))
           + countOf(static_cast<std::uint32_t>(set >> 32));
}

constexpr CardSet fittingCards(CardSet hand, int end0, int end1)
{
    return hand & (kTables.carrying[end0] | kTables.carrying[end1]);
}

int sumOf(CardSet hand)
{
    int sum = 0;
    for (; hand != 0; hand &= hand - 1)
        sum += kTables.sum[std::countr_zero(hand)];
    return sum;
}

// The deadlock's scoring, as the end of a game scores it.
Side deadlockWinner(CardSet player, CardSet computer)
{
    const int playerSum = sumOf(player);
    const int computerSum = sumOf(computer);
    if (playerSum != computerSum)
        return playerSum < computerSum ? Side::Player : Side::Computer;
    return countOf(computer) > countOf(player) ? Side::Player : Side::Computer;
}

constexpr int kHandBits = kCardCount;
constexpr std::uint64_t kHandsMask = (std::uint64_t{1} << (2 * kHandBits)) - 1;

// Both hands, the unordered pair of ends (the rules treat the two ends alike: a card fits
// either, and any card may be laid at either end it fits) and the side to move: 62 bits.
std::uint64_t keyOf(CardSet player, CardSet computer, int low, int high, bool playerToMove)
{
    return std::uint64_t{player} | std::uint64_t{computer} << kHandBits
           | std::uint64_t(kTables.endPair[low][high]) << (2 * kHandBits)
           | std::uint64_t{playerToMove} << (2 * kHandBits + 5);
}

std::uint64_t bucketHash(std::uint64_t key)
{
    key ^= key >> 31;
    key *= 0x9e3779b97f4a7c15ULL;
    return key ^ (key >> 29);
}

}  // namespace

CardNumbers cardNumbers(int card)
{
    assert(card >= 0 && card < kCardCount);
    return kTables.numbers[card];
}

bool operator==(const SolverPosition& a, const SolverPosition& b)
{
    return a.hands.player == b.hands.player && a.hands.computer == b.hands.computer
           && a.activeNumber == b.activeNumber && a.toMove == b.toMove;
}

// ---- The rules -------------------------------------------------------------------------------

bool isOver(const SolverPosition& p)
{
    const auto [end0, end1] = p.activeNumber;
    return p.hands.player == 0 || p.hands.computer == 0
           || (fittingCards(p.hands.player, end0, end1) == 0
               && fittingCards(p.hands.computer, end0, end1) == 0);
}

Side finalWinner(const SolverPosition& p)
{
    assert(isOver(p));
    assert(p.hands.player != 0 || p.hands.computer != 0);
    if (p.hands.player == 0)
        return Side::Player;
    if (p.hands.computer == 0)
        return Side::Computer;
    return deadlockWinner(p.hands.player, p.hands.computer);
}

MoveList legalMoves(const SolverPosition& p)
{
    MoveList list;
    if (isOver(p))
        return list;
    const CardSet hand = p.hands[p.toMove];
    for (int end : {kEnd0, kEnd1}) {
        const CardSet fits = hand & kTables.carrying[p.activeNumber[end]];
        for (CardSet set = fits; set != 0; set &= set - 1)
            list.moves[list.count++] = {std::countr_zero(set), end};
    }
    if (list.count == 0)
        list.moves[list.count++] = {kPassCard, kEnd0};
    return list;
}

bool mustPass(const SolverPosition& p)
{
    const MoveList moves = legalMoves(p);
    return moves.count == 0 || moves.moves[0].isPass();
}

SolverPosition afterMove(const SolverPosition& p, SolverMove move)
{
    SolverPosition next = p;
    next.toMove = opponentOf(p.toMove);
    if (move.isPass())
        return next;
    const int shown = p.activeNumber[move.end];
    assert((p.hands[p.toMove] & cardBit(move.card)) != 0);
    assert((kTables.carrying[shown] & cardBit(move.card)) != 0);
    next.hands[p.toMove] &= ~cardBit(move.card);
    next.activeNumber[move.end] = kTables.sum[move.card] - shown;
    return next;
}

// ---- The solver ------------------------------------------------------------------------------

Solver::Solver(std::size_t tableBytes)
{
    const std::size_t bytes = std::clamp(tableBytes, sizeof(Bucket), kMaxTableBytes);
    m_table.resize(std::bit_floor(bytes / sizeof(Bucket)));
    m_indexMask = m_table.size() - 1;
}

void Solver::clear()
{
    std::fill(m_table.begin(), m_table.end(), Bucket{});
}

Side Solver::winner(const SolverPosition& p)
{
    if (isOver(p))
        return finalWinner(p);
    const bool playerToMove = p.toMove == Side::Player;
    const CardSet mover = p.hands[p.toMove];
    const CardSet other = p.hands[opponentOf(p.toMove)];
    assert((mover & other) == 0);
    const auto [low, high] = std::minmax(p.activeNumber[kEnd0], p.activeNumber[kEnd1]);
    return moverWins(mover, other, low, high, playerToMove) ? p.toMove : opponentOf(p.toMove);
}

Solution Solver::solve(const SolverPosition& p)
{
    Solution solution;
    if (isOver(p)) {
        solution.winner = finalWinner(p);
        return solution;
    }
    solution.winner = opponentOf(p.toMove);
    for (SolverMove move : legalMoves(p)) {
        const Side winner = this->winner(afterMove(p, move));
        solution.moves[solution.moveCount++] = {move, winner};
        if (winner == p.toMove)
            solution.winner = p.toMove;
    }
    return solution;
}

bool Solver::probe(std::uint64_t key, bool& wins) const
{
    const Bucket& bucket = m_table[bucketHash(key) & m_indexMask];
    for (std::uint64_t entry : bucket.entries) {
        if ((entry >> 1) == key) {
            wins = (entry & 1) != 0;
            return true;
        }
    }
    return false;
}

// The first entry keeps the position that took the most cards to search, the second the latest.
void Solver::store(std::uint64_t key, bool wins, int cardsLeft)
{
    Bucket& bucket = m_table[bucketHash(key) & m_indexMask];
    const std::uint64_t entry = key << 1 | std::uint64_t{wins};
    const std::uint64_t kept = bucket.entries[0];
    if (kept == 0 || cardsLeft >= countOf((kept >> 1) & kHandsMask)) {
        if ((kept >> 1) != key)
            bucket.entries[1] = kept;
        bucket.entries[0] = entry;
    } else {
        bucket.entries[1] = entry;
    }
}

// Whether the side to move wins, its hand `mover` and the other's `other`, the ends showing
// low <= high.
bool Solver::moverWins(CardSet mover, CardSet other, int low, int high, bool moverIsPlayer)
{
    ++m_positionsVisited;
    const CardSet ends = kTables.carrying[low] | kTables.carrying[high];
    if ((mover & ends) == 0) {
        if ((other & ends) == 0)
            return (deadlockWinner(moverIsPlayer ? mover : other, moverIsPlayer ? other : mover)
                    == Side::Player)
                   == moverIsPlayer;
        return !moverWins(other, mover, low, high, !moverIsPlayer);  // the pass
    }
    if ((mover & (mover - 1)) == 0)
        return true;  // the last card fits

    const std::uint64_t key = moverIsPlayer ? keyOf(mover, other, low, high, true)
                                            : keyOf(other, mover, low, high, false);
    bool wins;
    if (probe(key, wins))
        return wins;
    wins = someMoveWins(mover, other, low, high, moverIsPlayer);
    store(key, wins, countOf(mover | other));
    return wins;
}

// Whether some move of the side to move wins, which holds a card that fits and more than one.
bool Solver::someMoveWins(CardSet mover, CardSet other, int low, int high, bool moverIsPlayer)
{
    // The moves that leave the other side the fewest cards that fit first, of those the
    // heaviest card first, since a deadlock counts what is left in hand. A card that fits both
    // ends of one number is searched once: both ways show the same pair of numbers.
    struct Child {
        int order;
        int card;
        int low;
        int high;
    };
    std::array<Child, kMaxMoves> children;
    int count = 0;
    const auto add = [&](int card, int a, int b) {
        const auto [l, h] = std::minmax(a, b);
        const CardSet otherFits = other & (kTables.carrying[l] | kTables.carrying[h]);
        children[count++] = {countOf(otherFits) * 16 + 2 * kHighestNumber - kTables.sum[card], card,
                             l, h};
    };
    for (CardSet set = mover & kTables.carrying[low]; set != 0; set &= set - 1) {
        const int card = std::countr_zero(set);
        add(card, kTables.sum[card] - low, high);
    }
    if (high != low) {
        for (CardSet set = mover & kTables.carrying[high]; set != 0; set &= set - 1) {
            const int card = std::countr_zero(set);
            add(card, low, kTables.sum[card] - high);
        }
    }
    // An insertion sort: a few elements, stable, and no buffer (std::stable_sort may allocate).
    for (int i = 1; i < count; ++i) {
        const Child moving = children[i];
        int j = i;
        for (; j > 0 && children[j - 1].order > moving.order; --j)
            children[j] = children[j - 1];
        children[j] = moving;
    }

    for (int i = 0; i < count; ++i) {
        const Child& child = children[i];
        if (!moverWins(other, mover & ~cardBit(child.card), child.low, child.high, !moverIsPlayer))
            return true;
    }
    return false;
}

}  // namespace tilvora
