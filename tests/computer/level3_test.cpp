// Level 3 against a solver of its own: a winning card whenever one exists, else the card that
// leaves the player the fewest winning answers, the same card every time.

#include "computer/best_play.h"
#include "computer/positions.h"
#include "solver/best_move.h"
#include "solver/game_position.h"

#include <gtest/gtest.h>

#include <random>

namespace tilvora::testing {
namespace {

// The player's winning answers after the computer's move.
int winningAnswers(Solver& solver, const SolverPosition& after)
{
    if (isOver(after))
        return 0;
    int answers = 0;
    const Solution solution = solver.solve(after);
    for (const MoveOutcome& answer : solution.outcomes())
        answers += answer.winner == Side::Player ? 1 : 0;
    return answers;
}

// Positions from every stage of a game, each with the computer to move and a card that fits.
TEST(Level3Test, laysAWinningCardWhenThereIsOneElseTheHardestForThePlayer)
{
    std::mt19937_64 rng(20261218);
    Solver solver;
    BestPlay bestPlay;
    int checked = 0;
    int won = 0;
    for (int i = 0; i < 3000; ++i) {
        const auto state = randomComputerTurn(rng, static_cast<int>(rng() % 24));
        if (!state)
            continue;
        const SolverPosition position = solverPosition(*state, Side::Computer);
        const auto choice = bestPlay.choose(*state, Side::Computer);
        ASSERT_TRUE(choice.has_value());
        ASSERT_EQ(ownerOf(choice->slot), Side::Computer);
        ASSERT_TRUE(state->cards[choice->slot].inHand());
        const SolverMove move = moveOf(*state, *choice);
        const SolverPosition after = afterMove(position, move);

        const Solution solution = solver.solve(position);
        int fewest = kMaxMoves + 1;
        for (const MoveOutcome& outcome : solution.outcomes()) {
            if (solution.winner != Side::Computer)
                fewest =
                    std::min(fewest, winningAnswers(solver, afterMove(position, outcome.move)));
        }
        if (solution.winner == Side::Computer) {
            ++won;
            EXPECT_EQ(solver.winner(after), Side::Computer) << "a losing card where one wins";
        } else {
            EXPECT_EQ(winningAnswers(solver, after), fewest);
        }
        // What the table has learnt has no say: the same position gives the same card.
        const auto again = bestPlay.choose(*state, Side::Computer);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(moveOf(*state, *again), move);
        ++checked;
    }
    EXPECT_GT(checked, 2000);
    EXPECT_GT(won, checked / 10);
    EXPECT_LT(won, checked - checked / 10);
}

// Ties go to the first of the moves in the solver's order: here every card wins, so the lowest
// card at end 0.
TEST(Level3Test, breaksTiesByTheSolversOrder)
{
    // The computer holds 0-2 and 0-1, the player 5-5 and 6-6, both ends at 0: the player can
    // never answer, so every card wins; 0-2 lies in the lower slot but 0-1 comes first.
    const GameState state = buildPosition({"5-5 6-6", "0-2 0-1", "", 0, 0});
    const auto choice = BestPlay().choose(state, Side::Computer);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->slot, kComputerSlots.first + 1);  // 0-1 comes before 0-2
    EXPECT_FALSE(choice->end1Requested);
}

// In the player's seat level 3 plays the player's hand by the same rule, with the deadlock's
// tie still going to the computer (so the seats cannot simply be swapped).
TEST(Level3Test, playsThePlayersSeatToo)
{
    std::mt19937_64 rng(7);
    Solver solver;
    BestPlay bestPlay;
    int checked = 0;
    for (int i = 0; i < 500; ++i) {
        auto state = randomComputerTurn(rng, static_cast<int>(rng() % 20));
        if (!state || state->NoMatchingCard(Side::Player))
            continue;
        const SolverPosition position = solverPosition(*state, Side::Player);
        const auto choice = bestPlay.choose(*state, Side::Player);
        ASSERT_TRUE(choice.has_value());
        ASSERT_EQ(ownerOf(choice->slot), Side::Player);
        const SolverPosition after = afterMove(position, moveOf(*state, *choice));
        if (solver.winner(position) == Side::Player) {
            EXPECT_EQ(solver.winner(after), Side::Player);
        }
        ++checked;
    }
    EXPECT_GT(checked, 200);
}

}  // namespace
}  // namespace tilvora::testing
