// Best Move: the winning card selected as P selects it, the advice in the tips window, and
// nothing counted changed.

#include "solver/game_position.h"
#include "support/table_fixture.h"

#include <string>
#include <vector>

namespace tilvora {
namespace {

using testing::Pair;
using testing::TableTest;

struct AdviceRow {
    const char* name;
    std::vector<Pair> player;
    std::vector<Pair> computer;
    int slot;  // the card selected
    std::string advice;
};

class BestMoveTest : public TableTest, public ::testing::WithParamInterface<AdviceRow> {};

TEST_P(BestMoveTest, selectsTheBestCardAndSaysWhoWins)
{
    const AdviceRow& row = GetParam();
    arrange(row.player, row.computer, 0, 0);
    const GameState before = state();
    const auto results = storage.results;

    EXPECT_FALSE(controller.menu(MenuCommand::BestMove).ignored);
    EXPECT_EQ(state().keyboardSlot, row.slot);
    EXPECT_EQ(model().cards[row.slot].topColour, Colour::Red);
    EXPECT_TRUE(model().infoWindow.shown);
    EXPECT_EQ(model().infoWindow.body, row.advice);
    // Nothing counted: the hands, the ends, the counts and the results file stay.
    EXPECT_EQ(state().cardsLeft, before.cardsLeft);
    EXPECT_EQ(state().passCount, before.passCount);
    EXPECT_EQ(state().activeNumber, before.activeNumber);
    EXPECT_EQ(solverPosition(state(), Side::Player), solverPosition(before, Side::Player));
    EXPECT_EQ(storage.results, results);

    // Asked twice, the same; then Enter lays the card that was chosen.
    controller.menu(MenuCommand::BestMove);
    EXPECT_EQ(state().keyboardSlot, row.slot);
    controller.keyPress(kKeyEnter);
    EXPECT_FALSE(state().cards[row.slot].inHand());
}

INSTANTIATE_TEST_SUITE_P(
    Positions, BestMoveTest,
    ::testing::Values(
        // 0-1 lets the computer's 1-3 out; 0-2 shuts it out and wins.
        AdviceRow{"oneCardWins",
                  {{0, 1}, {0, 2}},
                  {{1, 3}},
                  1,
                  "With best play you win: lay 0-2 at Right/Top; 1 of your 2 fitting cards wins."},
        // Whatever the player lays, 1-3 follows it out.
        AdviceRow{"everyCardLoses",
                  {{0, 1}, {4, 4}},
                  {{1, 3}},
                  0,
                  "With best play the computer wins: 0-1 at Right/Top leaves it the fewest "
                  "winning answers, and none of your 1 fitting card wins."},
        // Either card wins: the first in the set's order is chosen, whatever its slot.
        AdviceRow{"bothWin",
                  {{0, 5}, {0, 3}},
                  {{6, 6}},
                  1,
                  "With best play you win: lay 0-3 at Right/Top; 2 of your 2 fitting cards win."}),
    [](const auto& info) { return std::string(info.param.name); });

// Off the player's turn Best Move only says so: no selection, no card laid.
TEST_F(TableTest, bestMoveOffThePlayersTurnOnlySaysSo)
{
    arrange({{0, 1}, {0, 2}}, {{1, 3}}, 0, 0);
    model().timer.running = true;  // the computer is due
    const GameState before = state();
    EXPECT_FALSE(controller.menu(MenuCommand::BestMove).ignored);
    EXPECT_EQ(model().infoWindow.body,
              "Best Move can only help when it is your turn to lay a card.");
    EXPECT_EQ(state().keyboardSlot, before.keyboardSlot);
    EXPECT_EQ(model().cards[0].topColour, Colour::Green);
    EXPECT_EQ(model().cards[1].topColour, Colour::Green);
    EXPECT_EQ(state().cardsLeft, before.cardsLeft);
}

}  // namespace
}  // namespace tilvora
