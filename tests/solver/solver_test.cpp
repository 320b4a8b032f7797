// The exact solver: its moves lay as the game's placement lays them, its deadlocks score as the
// game's ending scores them, its answers agree with a plain minimax written apart, and every
// value is the best of its moves' values.

#include "solver/solver.h"

#include "solver/game_position.h"
#include "support/table_fixture.h"
#include "table/placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tilvora {
namespace {

using Rng = std::mt19937_64;

// The positions checked against the plain minimax: a few seconds under the sanitizers too.
constexpr int kReferencePositions = 100000;

int uniform(Rng& rng, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(rng);
}

int cardsLeft(const SolverPosition& p)
{
    return std::popcount(p.hands.player) + std::popcount(p.hands.computer);
}

std::string describe(const SolverPosition& p)
{
    std::ostringstream out;
    const auto hand = [&](CardSet set) {
        for (int card = 0; card < kCardCount; ++card) {
            if ((set & cardBit(card)) != 0)
                out << ' ' << cardNumbers(card).low << '-' << cardNumbers(card).high;
        }
    };
    out << "player:";
    hand(p.hands.player);
    out << " computer:";
    hand(p.hands.computer);
    out << " ends " << p.activeNumber[kEnd0] << ',' << p.activeNumber[kEnd1] << ", "
        << (p.toMove == Side::Player ? "player" : "computer") << " to move";
    return out.str();
}

// ---- Positions -------------------------------------------------------------------------------

// The opening of a shuffled deal: the 0-0 card laid, the other side to move, both ends at 0.
SolverPosition randomOpening(Rng& rng)
{
    std::array<int, kCardCount> order{};
    for (int card = 0; card < kCardCount; ++card)
        order[card] = card;
    std::shuffle(order.begin(), order.end(), rng);
    SolverPosition p;
    for (int i = 0; i < kCardCount; ++i) {
        if (order[i] != 0)
            p.hands[i < kHandSize ? Side::Player : Side::Computer] |= cardBit(order[i]);
    }
    const bool playerHeldDoubleZero =
        std::find(order.begin(), order.begin() + kHandSize, 0) != order.begin() + kHandSize;
    p.toMove = playerHeldDoubleZero ? Side::Computer : Side::Player;
    return p;
}

// A position reached from a random opening by random moves, with at most `left` cards in the two
// hands, or the end of the game if it comes first.
SolverPosition randomPlay(Rng& rng, int left)
{
    SolverPosition p = randomOpening(rng);
    while (cardsLeft(p) > left && !isOver(p)) {
        const MoveList moves = legalMoves(p);
        p = afterMove(p, moves.moves[uniform(rng, 0, moves.count - 1)]);
    }
    return p;
}

// Any `count` cards, each in a hand drawn at random, any two ends, either side to move: not
// always a position a game reaches, but one the rules answer all the same.
SolverPosition randomAnyPosition(Rng& rng, int count)
{
    std::array<int, kCardCount> order{};
    for (int card = 0; card < kCardCount; ++card)
        order[card] = card;
    std::shuffle(order.begin(), order.end(), rng);
    SolverPosition p;
    for (int i = 0; i < count; ++i) {
        Side side = uniform(rng, 0, 1) == 0 ? Side::Player : Side::Computer;
        if (std::popcount(p.hands[side]) == kHandSize)
            side = opponentOf(side);
        p.hands[side] |= cardBit(order[i]);
    }
    p.activeNumber = {uniform(rng, 0, kHighestNumber), uniform(rng, 0, kHighestNumber)};
    p.toMove = uniform(rng, 0, 1) == 0 ? Side::Player : Side::Computer;
    return p;
}

// The position as a game state: each hand's cards in random slots of its side, each turned at
// random, every other card on the table in the free slots; the arms as long as the table's
// cards make them, split at random, so that cards are laid on upward and downward stretches.
GameState gameStateOf(const SolverPosition& p, Rng& rng)
{
    GameState state;
    const auto put = [&](int slot, int card, bool inHand) {
        const CardNumbers n = cardNumbers(card);
        const bool turned = uniform(rng, 0, 1) == 1;
        state.cards[slot] = {turned ? n.high : n.low, turned ? n.low : n.high,
                             inHand ? CardState::InHand : CardState::OnTable, false};
    };
    PerSide<std::array<int, kHandSize>> slots;
    PerSide<int> used{};
    for (Side side : {Side::Player, Side::Computer}) {
        for (int i = 0; i < kHandSize; ++i)
            slots[side][i] = slotsOf(side).first + i;
        std::shuffle(slots[side].begin(), slots[side].end(), rng);
    }
    std::vector<int> table;
    for (int card = 0; card < kCardCount; ++card) {
        if ((p.hands.player & cardBit(card)) != 0)
            put(slots.player[used.player++], card, true);
        else if ((p.hands.computer & cardBit(card)) != 0)
            put(slots.computer[used.computer++], card, true);
        else
            table.push_back(card);
    }
    std::shuffle(table.begin(), table.end(), rng);
    std::size_t next = 0;
    for (Side side : {Side::Player, Side::Computer}) {
        for (int i = used[side]; i < kHandSize; ++i)
            put(slots[side][i], table[next++], false);
    }

    state.activeNumber = p.activeNumber;
    const int laid = std::max(static_cast<int>(table.size()) - 1, 0);  // not the opening card
    state.armLength[kEnd0] = uniform(rng, 0, laid);
    state.armLength[kEnd1] = laid - state.armLength[kEnd0];
    state.cardsLeft.player = state.cardsInHand(Side::Player);
    state.cardsLeft.computer = state.cardsInHand(Side::Computer);
    return state;
}

// Two ends and, in both hands, only cards that carry neither: a deadlock.
SolverPosition randomDeadlock(Rng& rng)
{
    SolverPosition p;
    p.activeNumber = {uniform(rng, 0, kHighestNumber), uniform(rng, 0, kHighestNumber)};
    std::vector<int> pool;
    for (int card = 0; card < kCardCount; ++card) {
        const CardNumbers n = cardNumbers(card);
        const auto carries = [&](int end) { return n.low == end || n.high == end; };
        if (!carries(p.activeNumber[kEnd0]) && !carries(p.activeNumber[kEnd1]))
            pool.push_back(card);
    }
    std::shuffle(pool.begin(), pool.end(), rng);
    const int count = uniform(rng, 2, static_cast<int>(pool.size()));
    const int players =
        uniform(rng, std::max(1, count - kHandSize), std::min(kHandSize, count - 1));
    for (int i = 0; i < count; ++i)
        p.hands[i < players ? Side::Player : Side::Computer] |= cardBit(pool[i]);
    p.toMove = Side::Computer;  // komputer's turn finds that neither side can move
    return p;
}

// ---- The rules against the game's own code -------------------------------------------------

// Every move of the solver is a card the game's placement lays at that end, and nothing else
// is: the placement reaches a card's end 1 through the request the computer's choice and the
// player's Gaple choice make. Both give the ends the solver's successor shows.
TEST(SolverRules, movesLayAsTheGamesPlacementLaysThem)
{
    Rng rng(11);
    int gapleCards = 0;
    int passes = 0;
    for (int i = 0; i < 3000; ++i) {
        const int left = uniform(rng, 1, 27);
        const SolverPosition p = i % 2 == 0 ? randomPlay(rng, left) : randomAnyPosition(rng, left);
        const GameState state = gameStateOf(p, rng);
        ASSERT_EQ(solverPosition(state, p.toMove), p);
        const Side side = p.toMove;
        const Side other = opponentOf(side);

        const MoveList moves = legalMoves(p);
        const bool over = p.hands.player == 0 || p.hands.computer == 0
                          || (state.NoMatchingCard(side) && state.NoMatchingCard(other));
        EXPECT_EQ(isOver(p), over) << describe(p);
        if (over) {
            EXPECT_EQ(moves.count, 0) << describe(p);
            continue;
        }
        if (state.NoMatchingCard(side)) {
            ++passes;
            ASSERT_EQ(moves.count, 1) << describe(p);
            EXPECT_TRUE(moves.moves[0].isPass());
            EXPECT_EQ(afterMove(p, moves.moves[0]), solverPosition(state, other));
            continue;
        }

        // What the game lays, each card of the side's hand with and without the request.
        std::set<std::pair<int, int>> laidByGame;
        const SlotRange range = slotsOf(side);
        for (int slot = range.first; slot <= range.last; ++slot) {
            if (!state.cards[slot].inHand())
                continue;
            for (bool requestEnd1 : {false, true}) {
                GameState copy = state;
                WindowModel model;
                if (!Cocok(copy, model, slot, requestEnd1).laid)
                    continue;
                // Cocok lengthens the arm of the end it lays the card at.
                const int end = copy.armLength[kEnd0] != state.armLength[kEnd0] ? kEnd0 : kEnd1;
                const Card& card = state.cards[slot];
                const int index = cardIndex(card.topNumber, card.bottomNumber);
                laidByGame.insert({index, end});
                const SolverPosition next = afterMove(p, {index, end});
                EXPECT_EQ(next, solverPosition(copy, other))
                    << describe(p) << ", card " << card.topNumber << '-' << card.bottomNumber
                    << " at end " << end;
            }
        }
        std::set<std::pair<int, int>> solverMoves;
        for (SolverMove move : moves) {
            EXPECT_FALSE(move.isPass());
            solverMoves.insert({move.card, move.end});
            const CardNumbers numbers = cardNumbers(move.card);
            gapleCards += numbers.low != numbers.high && move.end == kEnd1
                          && numbers.low + numbers.high == p.activeNumber[0] + p.activeNumber[1];
        }
        EXPECT_EQ(solverMoves, laidByGame) << describe(p);
        EXPECT_EQ(static_cast<int>(solverMoves.size()), moves.count) << describe(p);
    }
    EXPECT_GT(gapleCards, 100);  // the Gaple choice's card, sent to end 1, was met often
    EXPECT_GT(passes, 100);
}

// A deadlock ends as the game's ending ends it: the smaller sum, then strictly fewer cards,
// else the computer. Half the deadlocks are drawn with equal sums, where the tie-break decides.
class SolverDeadlock : public testing::TableTest {};

TEST_F(SolverDeadlock, deadlockScoresAsTheGamesEndingScoresIt)
{
    Rng rng(12);
    std::array<int, 2> ties{};  // equal sums with equal counts, with unequal counts
    int playerWins = 0;
    for (int i = 0; i < 600; ++i) {
        const SolverPosition p = randomDeadlock(rng);
        ASSERT_TRUE(isOver(p));
        if (i % 2 == 0) {
            // Keep only the draws where the sums come out equal.
            int sums[2] = {0, 0};
            for (int card = 0; card < kCardCount; ++card) {
                const CardNumbers n = cardNumbers(card);
                sums[0] += (p.hands.player & cardBit(card)) != 0 ? n.low + n.high : 0;
                sums[1] += (p.hands.computer & cardBit(card)) != 0 ? n.low + n.high : 0;
            }
            if (sums[0] != sums[1]) {
                --i;
                continue;
            }
            ++ties[std::popcount(p.hands.player) == std::popcount(p.hands.computer) ? 0 : 1];
        }

        arrange({}, {}, 0, 0);
        const GameState laid = gameStateOf(p, rng);
        state().cards = laid.cards;
        state().activeNumber = laid.activeNumber;
        state().cardsLeft = laid.cardsLeft;
        game.turns().komputer();
        ASSERT_TRUE(state().gameOver) << describe(p);
        ASSERT_TRUE(model().endLabels.deadlockShown) << describe(p);
        const Side gameWinner = playerWon(state().outcome) ? Side::Player : Side::Computer;
        EXPECT_EQ(finalWinner(p), gameWinner) << describe(p);
        playerWins += gameWinner == Side::Player;
    }
    EXPECT_GT(ties[0], 20);
    EXPECT_GT(ties[1], 20);
    EXPECT_GT(playerWins, 100);
    EXPECT_LT(playerWins, 500);
}

// The side that empties its hand wins, whatever the other holds.
TEST(SolverRules, anEmptyHandHasWon)
{
    SolverPosition p;
    p.hands.player = cardBit(cardIndex(6, 6));
    p.activeNumber = {6, 6};
    for (Side toMove : {Side::Player, Side::Computer}) {
        p.toMove = toMove;
        EXPECT_TRUE(isOver(p));
        EXPECT_EQ(finalWinner(p), Side::Computer);
        EXPECT_EQ(legalMoves(p).count, 0);
        Solver solver(4096);
        EXPECT_EQ(solver.winner(p), Side::Computer);
        EXPECT_EQ(solver.solve(p).moveCount, 0);
    }
}

// ---- A plain minimax, written apart --------------------------------------------------------

// The game's rules on plain cards, as the game's code states them: no table, no ordering, no
// bit sets, the ends in their order, every move of every position searched.
struct PlainCard {
    int top;
    int bottom;
};

struct PlainPosition {
    std::array<std::vector<PlainCard>, 2> hands;  // [0] the player, [1] the computer
    std::array<int, 2> ends{};
    int toMove = 0;
};

bool fitsAny(const std::vector<PlainCard>& hand, const std::array<int, 2>& ends)
{
    for (const PlainCard& card : hand) {
        for (int end : ends) {
            if (card.top == end || card.bottom == end)
                return true;
        }
    }
    return false;
}

int plainSum(const std::vector<PlainCard>& hand)
{
    int sum = 0;
    for (const PlainCard& card : hand)
        sum += card.top + card.bottom;
    return sum;
}

// 0 when the player wins, 1 when the computer does.
int plainWinner(PlainPosition& p)
{
    if (p.hands[0].empty())
        return 0;
    if (p.hands[1].empty())
        return 1;
    const int side = p.toMove;
    const int other = 1 - side;
    if (!fitsAny(p.hands[side], p.ends)) {
        if (!fitsAny(p.hands[other], p.ends)) {
            const int player = plainSum(p.hands[0]);
            const int computer = plainSum(p.hands[1]);
            if (player != computer)
                return player < computer ? 0 : 1;
            return p.hands[1].size() > p.hands[0].size() ? 0 : 1;
        }
        p.toMove = other;
        const int winner = plainWinner(p);
        p.toMove = side;
        return winner;
    }
    bool sideWins = false;
    std::vector<PlainCard>& hand = p.hands[side];
    for (std::size_t i = 0; i < hand.size(); ++i) {
        for (int end = 0; end < 2; ++end) {
            const PlainCard card = hand[i];
            const int shown = p.ends[end];
            if (card.top != shown && card.bottom != shown)
                continue;
            hand.erase(hand.begin() + static_cast<long>(i));
            p.ends[end] = card.top == shown ? card.bottom : card.top;
            p.toMove = other;
            sideWins = plainWinner(p) == side || sideWins;
            p.toMove = side;
            p.ends[end] = shown;
            hand.insert(hand.begin() + static_cast<long>(i), card);
        }
    }
    return sideWins ? side : other;
}

PlainPosition plainOf(const SolverPosition& p)
{
    PlainPosition plain;
    for (int card = 0; card < kCardCount; ++card) {
        const CardNumbers n = cardNumbers(card);
        if ((p.hands.player & cardBit(card)) != 0)
            plain.hands[0].push_back({n.low, n.high});
        if ((p.hands.computer & cardBit(card)) != 0)
            plain.hands[1].push_back({n.high, n.low});
    }
    plain.ends = p.activeNumber;
    plain.toMove = p.toMove == Side::Player ? 0 : 1;
    return plain;
}

Side sideOf(int plain)
{
    return plain == 0 ? Side::Player : Side::Computer;
}

// The plain minimax's winner after one move, found by laying the card on the plain position.
Side plainWinnerAfter(const SolverPosition& p, SolverMove move)
{
    PlainPosition plain = plainOf(p);
    const int side = plain.toMove;
    if (!move.isPass()) {
        std::vector<PlainCard>& hand = plain.hands[side];
        const CardNumbers n = cardNumbers(move.card);
        const auto it = std::find_if(hand.begin(), hand.end(), [&](const PlainCard& c) {
            return std::min(c.top, c.bottom) == n.low && std::max(c.top, c.bottom) == n.high;
        });
        EXPECT_NE(it, hand.end());
        const int shown = plain.ends[move.end];
        plain.ends[move.end] = it->top == shown ? it->bottom : it->top;
        hand.erase(it);
    }
    plain.toMove = 1 - side;
    return sideOf(plainWinner(plain));
}

// Over many positions of at most ten cards, half reached by play and half drawn at will, the
// solver's value and the value of each of its moves are the plain minimax's. One solver keeps
// its table through them all, so its answers also come from positions learnt for others.
TEST(SolverAgainstMinimax, everyMoveHasThePlainMinimaxOutcome)
{
    Rng rng(13);
    Solver solver(std::size_t{1} << 20);
    std::array<int, 2> wins{};
    int movesChecked = 0;
    for (int i = 0; i < kReferencePositions; ++i) {
        const SolverPosition p = i % 2 == 0 ? randomPlay(rng, uniform(rng, 2, 10))
                                            : randomAnyPosition(rng, uniform(rng, 1, 10));
        PlainPosition plain = plainOf(p);
        const Side expected = sideOf(plainWinner(plain));
        const Solution solution = solver.solve(p);
        ASSERT_EQ(solution.winner, expected) << describe(p);
        ++wins[expected == Side::Player ? 0 : 1];
        ASSERT_EQ(solution.moveCount, legalMoves(p).count);
        for (const MoveOutcome& outcome : solution.outcomes()) {
            ASSERT_EQ(outcome.winner, plainWinnerAfter(p, outcome.move))
                << describe(p) << ", move of card " << outcome.move.card << " at end "
                << outcome.move.end;
            ++movesChecked;
        }
    }
    EXPECT_GT(wins[0], kReferencePositions / 5);
    EXPECT_GT(wins[1], kReferencePositions / 5);
    EXPECT_GT(movesChecked, kReferencePositions);
}

// ---- Positions of every size ---------------------------------------------------------------

// From the opening down to the last card, along random games: a position's value is the best of
// its moves' values for the side to move, and the same whichever way it is asked: of the whole
// solution, alone, after other questions filled the table, or with a table so small that most
// of what is learnt is pushed out again.
TEST(SolverEverySize, valueIsTheBestOfItsMoves)
{
    Rng rng(14);
    Solver kept;
    Solver small(64 * 1024);
    int positions = 0;
    for (int game = 0; game < 24; ++game) {
        SolverPosition p = randomOpening(rng);
        kept.clear();
        while (!isOver(p)) {
            const Solution solution = kept.solve(p);
            bool someMoveWins = false;
            for (const MoveOutcome& outcome : solution.outcomes()) {
                someMoveWins = someMoveWins || outcome.winner == p.toMove;
                EXPECT_EQ(outcome.winner, small.winner(afterMove(p, outcome.move))) << describe(p);
            }
            ASSERT_GT(solution.moveCount, 0);
            const Side best = someMoveWins ? p.toMove : opponentOf(p.toMove);
            EXPECT_EQ(solution.winner, best) << describe(p);

            Solver fresh(64 * 1024);
            EXPECT_EQ(fresh.winner(p), solution.winner) << describe(p);
            EXPECT_EQ(kept.winner(p), solution.winner);

            // The ends in the other order are the same position to the rules.
            SolverPosition mirrored = p;
            std::swap(mirrored.activeNumber[kEnd0], mirrored.activeNumber[kEnd1]);
            EXPECT_EQ(small.winner(mirrored), solution.winner) << describe(p);

            ++positions;
            const int pick = uniform(rng, 0, solution.moveCount - 1);
            p = afterMove(p, solution.moves[pick].move);
        }
    }
    EXPECT_GT(positions, 24 * 20);
}

// The same questions give the same answers and visit the same positions: nothing in the
// search depends on more than the position and the table.
TEST(SolverEverySize, answersAreDeterministic)
{
    Rng rng(15);
    for (int i = 0; i < 20; ++i) {
        const SolverPosition p = randomPlay(rng, uniform(rng, 12, 27));
        Solver first(1 << 20);
        Solver second(1 << 20);
        const Solution a = first.solve(p);
        const Solution b = second.solve(p);
        ASSERT_EQ(a.moveCount, b.moveCount);
        EXPECT_EQ(a.winner, b.winner);
        for (int m = 0; m < a.moveCount; ++m) {
            EXPECT_EQ(a.moves[m].move, b.moves[m].move);
            EXPECT_EQ(a.moves[m].winner, b.moves[m].winner);
        }
        EXPECT_EQ(first.positionsVisited(), second.positionsVisited());
        EXPECT_GT(first.positionsVisited(), 0u);
    }
}

// The table is rounded down to a power of two of buckets and kept within its bounds.
TEST(SolverTable, tableSizeIsWithinItsBounds)
{
    EXPECT_EQ(Solver(1).tableBytes(), 16u);
    EXPECT_EQ(Solver(1000).tableBytes(), 512u);
    EXPECT_EQ(Solver(std::size_t{1} << 20).tableBytes(), std::size_t{1} << 20);
    EXPECT_EQ(Solver(std::size_t{1} << 30).tableBytes(), Solver::kMaxTableBytes);
}

// The cards are numbered in the order a deal hands them out: 0-0, 0-1, ..., 0-6, 1-1, ..., 6-6.
TEST(SolverCards, cardsAreNumberedInTheDealsOrder)
{
    int n = 0;
    for (int top = 0; top <= kHighestNumber; ++top) {
        for (int bottom = top; bottom <= kHighestNumber; ++bottom) {
            EXPECT_EQ(cardIndex(top, bottom), n);
            EXPECT_EQ(cardIndex(bottom, top), n);
            EXPECT_EQ(cardNumbers(n).low, top);
            EXPECT_EQ(cardNumbers(n).high, bottom);
            ++n;
        }
    }
    EXPECT_EQ(n, kCardCount);
}

}  // namespace
}  // namespace tilvora
