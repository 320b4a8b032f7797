// The solver's position read from a game: the hands and ends as the game state holds them, and
// whole games through the controller that end as the solver says they must.

#include "solver/game_position.h"

#include "computer/positions.h"
#include "engine/controller.h"
#include "model/random.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tilvora {
namespace {

constexpr int kGamesPerLevel = 100;

CardSet cards(std::initializer_list<std::pair<int, int>> list)
{
    CardSet set = 0;
    for (auto [a, b] : list)
        set |= cardBit(cardIndex(a, b));
    return set;
}

// The cards in hand in each side's slots, whichever way they are turned; the table's are left
// out; the ends in their order; the side to move as given.
TEST(GamePosition, positionHoldsTheHandsAndEndsOfTheState)
{
    const GameState state =
        testing::buildPosition({"2-1 *3-4 6-6 . 0-5", "5-3 *1-1 4-0", "0-0 2-2 1-3", 5, 3});
    const SolverPosition p = solverPosition(state, Side::Computer);
    EXPECT_EQ(p.hands.player, cards({{1, 2}, {6, 6}, {0, 5}}));
    EXPECT_EQ(p.hands.computer, cards({{3, 5}, {0, 4}}));
    EXPECT_EQ(p.activeNumber[kEnd0], 5);
    EXPECT_EQ(p.activeNumber[kEnd1], 3);
    EXPECT_EQ(p.toMove, Side::Computer);
    EXPECT_EQ(solverPosition(state, Side::Player).toMove, Side::Player);

    EXPECT_EQ(slotHolding(state, cardIndex(1, 2)), 0);
    EXPECT_EQ(slotHolding(state, cardIndex(0, 5)), 4);
    EXPECT_EQ(slotHolding(state, cardIndex(3, 5)), kComputerSlots.first);
    EXPECT_EQ(slotHolding(state, cardIndex(3, 4)), -1);  // on the table
    EXPECT_EQ(slotHolding(state, cardIndex(1, 1)), -1);
}

struct GameRecord {
    bool playerHadAWin = false;  // the solver said so at some turn
    Side winner = Side::Computer;
    bool deadlock = false;
};

// One seeded game through the controller, the computer at its level. The player lays a winning
// move whenever the solver knows one (else any move), and every turn is checked: the game asks
// the player for a card exactly when the solver's moves are cards, shows the pass notice exactly
// when they are the pass, each move gives the position the solver foresaw, and once the player
// has a win, it stays a win at every turn after.
GameRecord playSolvedGame(Solver& solver, std::uint64_t seed, int computerLevel)
{
    testing::RecordingHost host;
    MemoryStorage storage;
    storage.settings = "1/" + std::to_string(computerLevel) + "/99\r\n";
    SeededRandom random(seed);
    Controller controller(host, storage, random, ScreenMetrics{}, AppInfo{});
    controller.start();
    std::mt19937_64 picks(seed);

    const GameState& state = controller.state();
    const WindowModel& model = controller.model();
    GameRecord record;
    int gapleEnd = kEnd0;
    const auto chooseEnd = [&] {
        const EventResult chosen =
            gapleEnd == kEnd1 ? controller.clickLeft() : controller.clickRight();
        EXPECT_FALSE(chosen.ignored) << "seed " << seed;
    };
    for (int events = 0; !state.gameOver; ++events) {
        if (events > 500) {
            ADD_FAILURE() << "seed " << seed << ": the game did not end";
            return record;
        }
        if (model.gapleChoice.open) {
            chooseEnd();
            continue;
        }
        const bool computersTurn = model.timer.running;
        const Side toMove = computersTurn ? Side::Computer : Side::Player;
        const SolverPosition p = solverPosition(state, toMove);
        // The game finds a deadlock after the player's card when the computer's turn starts.
        if (isOver(p)) {
            EXPECT_TRUE(computersTurn) << "seed " << seed;
            controller.tick();
            EXPECT_TRUE(state.gameOver && model.endLabels.deadlockShown) << "seed " << seed;
            continue;
        }
        const MoveList moves = legalMoves(p);
        const Solution solution = solver.solve(p);
        if (record.playerHadAWin) {
            EXPECT_EQ(solution.winner, Side::Player) << "seed " << seed << ", a win lost";
        }
        record.playerHadAWin = record.playerHadAWin || solution.winner == Side::Player;

        if (computersTurn) {
            controller.tick();
            continue;
        }
        if (model.infoWindow.okShown) {
            EXPECT_TRUE(moves.count == 1 && moves.moves[0].isPass()) << "seed " << seed;
            EXPECT_FALSE(controller.clickPassOk().ignored);
            continue;
        }
        if (moves.count == 0 || moves.moves[0].isPass()) {
            ADD_FAILURE() << "seed " << seed << ": asked for a card, the player must pass";
            return record;
        }

        std::vector<SolverMove> choices;
        for (const MoveOutcome& outcome : solution.outcomes()) {
            if (outcome.winner == solution.winner)
                choices.push_back(outcome.move);
        }
        const SolverMove move =
            choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(picks)];
        gapleEnd = move.end;
        const int slot = slotHolding(state, move.card);
        EXPECT_GE(slot, kPlayerSlots.first);
        EXPECT_LE(slot, kPlayerSlots.last);
        EXPECT_FALSE(controller.doubleClick(slot).ignored);
        if (model.gapleChoice.open)
            chooseEnd();

        // A card that fits both ends of one number goes to end 0: the same numbers either way.
        // The last card ends the game wherever it goes.
        SolverPosition foreseen = afterMove(p, move);
        SolverPosition reached = solverPosition(state, Side::Computer);
        if (reached.activeNumber != foreseen.activeNumber)
            std::swap(reached.activeNumber[kEnd0], reached.activeNumber[kEnd1]);
        if (foreseen.hands.player == 0)
            reached.activeNumber = foreseen.activeNumber;
        EXPECT_EQ(reached, foreseen) << "seed " << seed;
    }

    const SolverPosition last = solverPosition(state, Side::Player);
    EXPECT_TRUE(isOver(last)) << "seed " << seed;
    record.winner = playerWon(state.outcome) ? Side::Player : Side::Computer;
    record.deadlock = model.endLabels.deadlockShown;
    EXPECT_EQ(finalWinner(last), record.winner) << "seed " << seed;
    if (record.playerHadAWin) {
        EXPECT_EQ(record.winner, Side::Player) << "seed " << seed << ": a win was lost";
    }
    return record;
}

class SolvedGames : public ::testing::TestWithParam<int> {};

// Whole games against the computer at each level: a player who has a win never loses it, every
// game ends as the solver scores its last position, and a game the player loses was lost from
// the start.
TEST_P(SolvedGames, playerWhoHasAWinWinsTheGame)
{
    const int level = GetParam();
    Solver solver;
    int won = 0;
    int deadlocks = 0;
    for (std::uint64_t seed = 1; seed <= kGamesPerLevel; ++seed) {
        const GameRecord record = playSolvedGame(solver, seed * 7919 + level, level);
        EXPECT_EQ(record.playerHadAWin, record.winner == Side::Player) << "seed " << seed;
        won += record.winner == Side::Player;
        deadlocks += record.deadlock;
    }
    EXPECT_GT(won, kGamesPerLevel / 4);
    EXPECT_GT(deadlocks, 0);
}

INSTANTIATE_TEST_SUITE_P(ComputerLevels, SolvedGames, ::testing::Values(1, 2));

}  // namespace
}  // namespace tilvora
