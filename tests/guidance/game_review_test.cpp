// The review of the last game: each move with the winner under best play before and after, a
// mistake marked with the card that would have kept the win, and the last ended game kept
// through the next deal.

#include "support/table_fixture.h"

#include <string>
#include <vector>

namespace tilvora {
namespace {

using testing::TableTest;

// The player lays 0-1, which lets the computer's 1-3 out; 0-2 would have shut it out.
void playAMistake(GameState& state, Controller& controller)
{
    state.moveLog.start(state.cards);
    controller.doubleClick(0);
    for (int i = 0; i < 5 && !state.gameOver; ++i)
        controller.tick();
}

const std::vector<std::string> kMistakeReview = {
    "1. You laid 0-1 at Right/Top: you win before, the computer wins after. A mistake: 0-2 at "
    "Right/Top would have kept the win.",
    "2. Computer laid 1-3 at Right/Top: the computer wins before, the computer wins after.",
};

TEST_F(TableTest, reviewMarksTheMistakeAndTheCardThatKeptTheWin)
{
    arrange({{0, 1}, {0, 2}}, {{1, 3}}, 0, 0);
    const auto results = storage.results;
    playAMistake(state(), controller);
    ASSERT_TRUE(state().gameOver);
    ASSERT_EQ(state().outcome, Outcome::Lost);
    const auto recorded = storage.results;
    ASSERT_NE(recorded, results);

    EXPECT_FALSE(controller.menu(MenuCommand::Review).ignored);
    EXPECT_TRUE(model().review.shown);
    EXPECT_EQ(model().review.lines, kMistakeReview);
    EXPECT_EQ(storage.results, recorded);  // the review records nothing

    EXPECT_FALSE(controller.closeReview().ignored);
    EXPECT_FALSE(model().review.shown);
    EXPECT_TRUE(controller.closeReview().ignored);

    // The next deal keeps it; a game abandoned after it does not replace it.
    controller.menu(MenuCommand::NewGame);
    ASSERT_FALSE(state().gameOver);
    controller.menu(MenuCommand::Review);
    EXPECT_EQ(model().review.lines, kMistakeReview);
    controller.menu(MenuCommand::NewGame);
    controller.menu(MenuCommand::Review);
    EXPECT_EQ(model().review.lines, kMistakeReview);
}

TEST_F(TableTest, reviewBeforeAnyGameEndedSaysSo)
{
    controller.start();
    controller.menu(MenuCommand::Review);
    EXPECT_TRUE(model().review.shown);
    EXPECT_EQ(
        model().review.lines,
        std::vector<std::string>{
            "No game has ended yet: the review lists the moves of a game once it has ended."});
}

}  // namespace
}  // namespace tilvora
