// The end of a game: the deadlock's scoring, the end-of-game display, one result per game,
// and leaving a game.

#include "support/table_fixture.h"

#include <vector>

namespace tilvora {
namespace {

using testing::Pair;
using testing::TableTest;

// Brings a game to its end in different ways and checks what is shown and what is recorded.
// Deadlocks come from a table of hands: the fixture swaps the cards into place, a direct call to
// the computer's turn finds that neither side can move, and the sums decide the result. The other
// tests go through the controller, by laying a last card or by choosing New Game or Exit. They
// share one measure, the counts string, which reads 001000 after one win and 000001 after one
// loss, so a second result for the same game would show there.
struct DeadlockRow {
    const char* name;
    std::vector<Pair> player;
    std::vector<Pair> computer;
    int playerSum;
    int computerSum;
    const char* result;
};

class DeadlockScoring : public TableTest, public ::testing::WithParamInterface<DeadlockRow> {
protected:
    void arrangeHands(const DeadlockRow& row)
    {
        // Both ends show 0 and no row holds a card with a 0, which is what makes every row a
        // deadlock.
        arrange({}, {}, 0, 0);
        for (std::size_t i = 0; i < row.player.size(); ++i)
            putInHand(static_cast<int>(i), row.player[i]);
        for (std::size_t i = 0; i < row.computer.size(); ++i)
            putInHand(kComputerSlots.first + static_cast<int>(i), row.computer[i]);
        // putInHand moves cards only, so the counts that break a tie of sums are set here to agree
        // with the hands.
        state().cardsLeft.player = static_cast<int>(row.player.size());
        state().cardsLeft.computer = static_cast<int>(row.computer.size());
    }

    // Swaps the card into the slot so that the set stays whole.
    void putInHand(int slot, Pair card)
    {
        // The match is by exact order: 4-6 must be given as {4, 6}, or nothing is swapped and
        // whatever card lies in the slot goes into the hand.
        for (Card& other : state().cards) {
            if (other.topNumber == card.first && other.bottomNumber == card.second)
                std::swap(other, state().cards[slot]);
        }
        state().cards[slot].cardState = kInHand;
    }
};

// The smaller sum wins; equal sums go to the side with strictly fewer cards, else the computer.
TEST_P(DeadlockScoring, deadlockIsWonByTheSmallerSumThenByFewerCards)
{
    const DeadlockRow row = GetParam();
    arrangeHands(row);
    ASSERT_EQ(state().NoMatchingCard(Side::Player), 1);
    ASSERT_EQ(state().NoMatchingCard(Side::Computer), 1);

    access.komputer();  // neither side can move when the computer's turn starts

    EXPECT_EQ(state().passCount.computer, 1);  // counted as the computer's pass
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(state().handSum.player, row.playerSum);
    EXPECT_EQ(state().handSum.computer, row.computerSum);
    EXPECT_EQ(model().endLabels.result, row.result);
    EXPECT_TRUE(model().endLabels.deadlockShown);
    EXPECT_TRUE(model().endLabels.shown);
    // The std::string makes this a comparison of text; two const char pointers would compare
    // addresses.
    EXPECT_EQ(plainCounts(), std::string(row.result) == "You win" ? "001000" : "000001");
    EXPECT_EQ(state().tipText,
              "Tips for this situation:\r\r Both you and Computer have no matching card. This is a "
              "deadlock, and the game is over. The winner is the one who has less sum of numbers of "
              "the cards left. But if this sum is equal, the one who has less pieces of card left is "
              "the winner.");
}

// In the third row 3 + 7 + 10 equals 2 + 5 + 7 + 6, so three cards beat four; the fourth row swaps
// the hands and the result turns round.
INSTANTIATE_TEST_SUITE_P(
    Hands, DeadlockScoring,
    ::testing::Values(
        DeadlockRow{"smallerSumWins", {{4, 6}}, {{6, 6}}, 10, 12, "You win"},
        DeadlockRow{"largerSumLoses", {{6, 6}}, {{4, 6}}, 12, 10, "You lose"},
        DeadlockRow{"equalSumsFewerCardsWin", {{1, 2}, {3, 4}, {5, 5}},
                    {{1, 1}, {2, 3}, {1, 6}, {2, 4}}, 20, 20, "You win"},
        DeadlockRow{"equalSumsMoreCardsLose", {{1, 1}, {2, 3}, {1, 6}, {2, 4}},
                    {{1, 2}, {3, 4}, {5, 5}}, 20, 20, "You lose"},
        DeadlockRow{"equalSumsEqualCountsLose", {{1, 2}, {3, 4}, {5, 5}},
                    {{4, 4}, {1, 5}, {2, 4}}, 20, 20, "You lose"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableTest, endOfGameShowsTheComputersCardsAndStopsAllPlay)
{
    storage.settings = "2/1/99\r\n";
    arrange({{3, 4}}, {{5, 6}, {1, 1}, {2, 2}}, 3, 0);
    // Covers start out shown, so that finding them gone below proves the end of the game removed
    // them.
    for (int slot = kComputerSlots.first; slot <= kComputerSlots.first + 2; ++slot)
        state().cards[slot].coverShown = true;

    ASSERT_FALSE(controller.doubleClick(0).ignored);  // the player's last card

    EXPECT_EQ(model().endLabels.result, "You win");
    EXPECT_FALSE(model().endLabels.deadlockShown);
    EXPECT_EQ(state().gameOver, 1);
    EXPECT_EQ(state().handSum.player, 0);
    EXPECT_EQ(state().handSum.computer, 11 + 2 + 4);
    EXPECT_FALSE(model().bannerShown);
    EXPECT_FALSE(model().discardShown);
    EXPECT_FALSE(model().timer.running);
    for (int slot = kComputerSlots.first; slot <= kComputerSlots.last; ++slot)
        EXPECT_FALSE(state().cards[slot].coverShown);
    EXPECT_EQ(plainCounts(), "001000");
    EXPECT_EQ(state().tipText, "Tips for this situation:\r\rYou have no more card left, so you win "
                               "this game.\rStart a new game by selecting the Menu button.");

    // Nothing can be laid any more, by key or by double-click.
    EXPECT_TRUE(controller.keyPress(kKeyEnter).ignored);
    controller.doubleClick(1);
    EXPECT_EQ(plainCounts(), "001000");
}

TEST_F(TableTest, newGameInTheMiddleOfAGameCountsOneLossAndCancelsThePendingReply)
{
    // The computer's pending reply would be its last card, and a second result.
    arrange({{0, 4}, {5, 5}}, {{4, 6}}, 0, 0);
    // 0-4 leaves a 4 at one end, which the computer's only card, 4-6, fits; the player still holds
    // 5-5, so the game goes on.
    ASSERT_FALSE(controller.doubleClick(0).ignored);
    ASSERT_TRUE(model().timer.running);  // the computer's reply is pending
    // Ticks the timer from inside the message, while the New Game command is still running.
    host.onMessage = [&](const std::string&) { controller.tick(); };  // held back meanwhile

    controller.menu(MenuCommand::NewGame);

    // Only the first message is compared, since the new deal can add its own.
    EXPECT_EQ(host.messages.front(), "Aborting makes you lose this game");
    EXPECT_EQ(plainCounts(), "000001");
    EXPECT_EQ(state().gameOver, 0);
    EXPECT_EQ(state().firstDealDone, 1);
}

TEST_F(TableTest, leavingAFinishedGameRecordsNothingMore)
{
    arrange({{0, 4}}, {{5, 5}, {1, 1}}, 0, 0);
    controller.doubleClick(0);
    ASSERT_EQ(plainCounts(), "001000");
    // Drops earlier messages, so the list below shows that New Game gave no warning about
    // aborting.
    host.messages.clear();

    controller.menu(MenuCommand::NewGame);
    EXPECT_EQ(plainCounts(), "001000");
    EXPECT_EQ(host.messages, std::vector<std::string>{"Starting with discarding 0-0 card."});

    // The new deal is in progress and closing now would count as a loss, so it is marked as
    // finished by hand.
    access.state().gameOver = 1;
    controller.closeMain();
    EXPECT_EQ(plainCounts(), "001000");
    EXPECT_EQ(host.quits, 1);
}

TEST_F(TableTest, exitInTheMiddleOfAGameWarnsOnceRecordsOneLossAndQuits)
{
    arrange({{0, 4}, {5, 5}}, {{4, 6}, {1, 1}}, 0, 0);
    controller.menu(MenuCommand::Exit);
    controller.closeMain();  // the window closing after Exit runs nothing again
    // Comparing the whole list also catches a second warning from closeMain.
    EXPECT_EQ(host.messages, std::vector<std::string>{"Aborting makes you lose this game"});
    EXPECT_EQ(plainCounts(), "000001");
    EXPECT_EQ(host.quits, 1);
}

}  // namespace
}  // namespace tilvora
