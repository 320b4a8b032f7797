// The end of a game: the deadlock's scoring, the end-of-game display, one result per game,
// and leaving a game.

#include "support/table_fixture.h"

#include <array>
#include <vector>

namespace tilvora {
namespace {

using testing::Pair;
using testing::TableTest;

struct DeadlockRow {
    const char* name;
    std::vector<Pair> player;
    std::vector<Pair> computer;
    int playerSum;
    int computerSum;
    Outcome outcome;
    const char* result;
};

class DeadlockScoring : public TableTest, public ::testing::WithParamInterface<DeadlockRow> {};

// The smaller sum wins; equal sums go to the side with strictly fewer cards, else the computer.
TEST_P(DeadlockScoring, deadlockIsWonByTheSmallerSumThenByFewerCards)
{
    const DeadlockRow row = GetParam();
    arrange(row.player, row.computer, 0, 0);
    ASSERT_TRUE(state().NoMatchingCard(Side::Player));
    ASSERT_TRUE(state().NoMatchingCard(Side::Computer));

    game.turns().komputer();  // neither side can move when the computer's turn starts

    EXPECT_EQ(state().passCount.computer, 1);  // counted as the computer's pass
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(state().handSum.player, row.playerSum);
    EXPECT_EQ(state().handSum.computer, row.computerSum);
    EXPECT_EQ(state().outcome, row.outcome);
    EXPECT_EQ(model().endLabels.result, row.result);
    EXPECT_TRUE(model().endLabels.deadlockShown);
    EXPECT_TRUE(model().endLabels.shown);
    EXPECT_EQ(plainCounts(), row.outcome == Outcome::DeadlockWon ? "001000" : "000001");
    EXPECT_EQ(
        state().tipText,
        "Tips for this situation:\r\r Both you and Computer have no matching card. This is a "
        "deadlock, and the game is over. The winner is the one who has less sum of numbers of "
        "the cards left. But if this sum is equal, the one who has less pieces of card left is "
        "the winner.");
}

INSTANTIATE_TEST_SUITE_P(
    Hands, DeadlockScoring,
    ::testing::Values(
        DeadlockRow{"smallerSumWins", {{4, 6}}, {{6, 6}}, 10, 12, Outcome::DeadlockWon, "You win"},
        DeadlockRow{
            "largerSumLoses", {{6, 6}}, {{4, 6}}, 12, 10, Outcome::DeadlockLost, "You lose"},
        DeadlockRow{"equalSumsFewerCardsWin",
                    {{1, 2}, {3, 4}, {5, 5}},
                    {{1, 1}, {2, 3}, {1, 6}, {2, 4}},
                    20,
                    20,
                    Outcome::DeadlockWon,
                    "You win"},
        DeadlockRow{"equalSumsMoreCardsLose",
                    {{1, 1}, {2, 3}, {1, 6}, {2, 4}},
                    {{1, 2}, {3, 4}, {5, 5}},
                    20,
                    20,
                    Outcome::DeadlockLost,
                    "You lose"},
        DeadlockRow{"equalSumsEqualCountsLose",
                    {{1, 2}, {3, 4}, {5, 5}},
                    {{4, 4}, {1, 5}, {2, 4}},
                    20,
                    20,
                    Outcome::DeadlockLost,
                    "You lose"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableTest, endOfGameShowsTheComputersCardsAndStopsAllPlay)
{
    storage.settings = "2/1/99\r\n";
    arrange({{3, 4}}, {{5, 6}, {1, 1}, {2, 2}}, 3, 0);
    for (int slot = kComputerSlots.first; slot <= kComputerSlots.first + 2; ++slot)
        state().cards[slot].coverShown = true;

    ASSERT_FALSE(controller.doubleClick(0).ignored);  // the player's last card

    EXPECT_EQ(state().outcome, Outcome::Won);
    EXPECT_EQ(model().endLabels.result, "You win");
    EXPECT_FALSE(model().endLabels.deadlockShown);
    EXPECT_TRUE(state().gameOver);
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
    ASSERT_FALSE(controller.doubleClick(0).ignored);
    ASSERT_TRUE(model().timer.running);  // the computer's reply is pending
    host.onMessage = [&](const std::string&) { controller.tick(); };  // held back meanwhile

    ASSERT_FALSE(controller.menu(MenuCommand::NewGame).ignored);

    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.front(), "Aborting makes you lose this game");
    EXPECT_EQ(host.messageIds.front(), MessageId::Abort);
    EXPECT_EQ(plainCounts(), "000001");
    EXPECT_FALSE(state().gameOver);
    EXPECT_EQ(state().outcome, Outcome::None);  // the new deal's game runs
    EXPECT_TRUE(state().firstDealDone);
}

// A result that finds 999 games stored tells of the reset, by its id and its words, then counts
// the game afresh.
TEST_F(TableTest, resultAfter999GamesShowsTheResetMessageThenCountsFromZero)
{
    arrange({{0, 4}}, {{5, 5}, {1, 1}}, 0, 0);
    storage.results = ScrambleCode("500499") + "\r\n";
    ASSERT_FALSE(controller.doubleClick(0).ignored);  // the player's last card
    EXPECT_EQ(host.messageIds, std::vector<MessageId>{MessageId::CountsReset});
    EXPECT_EQ(host.messages,
              std::vector<std::string>{"No. of Game has reached 999. Reset to 0 again."});
    EXPECT_EQ(state().outcome, Outcome::Won);
    EXPECT_EQ(plainCounts(), "001000");
}

TEST_F(TableTest, leavingAFinishedGameRecordsNothingMore)
{
    arrange({{0, 4}}, {{5, 5}, {1, 1}}, 0, 0);
    controller.doubleClick(0);
    ASSERT_EQ(plainCounts(), "001000");
    host.messages.clear();
    host.messageIds.clear();

    controller.menu(MenuCommand::NewGame);
    EXPECT_EQ(plainCounts(), "001000");
    EXPECT_EQ(host.messages, std::vector<std::string>{"Starting with discarding 0-0 card."});

    game.state().gameOver = true;
    controller.closeMain();
    EXPECT_EQ(plainCounts(), "001000");
    EXPECT_EQ(host.quits, 1);
}

TEST_F(TableTest, exitInTheMiddleOfAGameWarnsOnceRecordsOneLossAndQuits)
{
    arrange({{0, 4}, {5, 5}}, {{4, 6}, {1, 1}}, 0, 0);
    controller.menu(MenuCommand::Exit);
    controller.closeMain();  // the window closing after Exit runs nothing again
    EXPECT_EQ(host.messages, std::vector<std::string>{"Aborting makes you lose this game"});
    EXPECT_EQ(host.messageIds, std::vector<MessageId>{MessageId::Abort});
    EXPECT_EQ(state().outcome, Outcome::Abandoned);
    EXPECT_EQ(plainCounts(), "000001");
    EXPECT_EQ(host.quits, 1);
}

struct AfterComputerRow {
    Pair player;    // held besides 0-4, which is laid at once
    Pair computer;  // held besides 4-6, the computer's reply
    int active1;
    Outcome outcome;
    const char* result;
    const char* counts;
};

class DeadlockAfterTheComputersCard : public TableTest,
                                      public ::testing::WithParamInterface<AfterComputerRow> {};

// The computer's 4-6 leaves neither side a card for 6 or end 1: the game ends there as a
// deadlock, without a pass notice, and closing the window afterwards records nothing more.
TEST_P(DeadlockAfterTheComputersCard, endsTheGameAtOnceAndLeavingRecordsNothingMore)
{
    const AfterComputerRow row = GetParam();
    random.fallback = 0.75;  // level 1 scans upwards: 4-6 first
    arrange({{0, 4}, row.player}, {{4, 6}, row.computer}, 0, row.active1);
    ASSERT_FALSE(controller.doubleClick(0).ignored);
    controller.tick();

    EXPECT_EQ(state().cards[kComputerSlots.first].cardState, CardState::OnTable);
    EXPECT_EQ(state().activeNumber[kEnd0], 6);
    EXPECT_TRUE(state().gameOver);
    EXPECT_TRUE(model().endLabels.deadlockShown);
    EXPECT_EQ(state().outcome, row.outcome);
    EXPECT_EQ(model().endLabels.result, row.result);
    EXPECT_FALSE(model().infoWindow.okShown);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(state().passCount.player, 0);
    EXPECT_FALSE(model().timer.running);
    EXPECT_EQ(plainCounts(), row.counts);

    controller.closeMain();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(plainCounts(), row.counts);
    EXPECT_EQ(host.quits, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Results, DeadlockAfterTheComputersCard,
    ::testing::Values(
        AfterComputerRow{{5, 5}, {1, 1}, 2, Outcome::DeadlockLost, "You lose", "000001"},
        AfterComputerRow{{1, 2}, {5, 5}, 3, Outcome::DeadlockWon, "You win", "001000"},
        // Equal sums and equal counts: the player loses.
        AfterComputerRow{{1, 4}, {2, 3}, 5, Outcome::DeadlockLost, "You lose", "000001"}));

// New Game in the middle of a level-2 game puts the whole table back: the line, the counters,
// the covers, the colours and the end labels.
TEST(RestartMidGame, newGameResetsTheLineCountersCoversMarksAndLabels)
{
    testing::RecordingHost host;
    MemoryStorage storage;
    storage.settings = "2/2/99\r\n";
    SeededRandom random(7);
    Game game(host, storage, random, ScreenMetrics{}, AppInfo{});
    Controller controller(game);
    controller.start();
    const GameState& s = controller.state();
    const WindowModel& m = controller.model();
    for (int step = 0; step < 200
                       && (s.cardsLeft.player + s.cardsLeft.computer > 20 || m.infoWindow.okShown
                           || m.timer.running);
         ++step) {
        if (m.infoWindow.okShown) {
            controller.clickPassOk();
        } else if (m.timer.running) {
            controller.tick();
        } else {
            if (const std::optional<int> slot = testing::firstFittingSlot(s))
                controller.doubleClick(*slot);
            if (m.gapleChoice.open)
                controller.clickRight();
        }
    }
    ASSERT_FALSE(s.gameOver);
    ASSERT_LE(s.cardsLeft.player + s.cardsLeft.computer, 20);
    ASSERT_GT(s.armLength[kEnd0] + s.armLength[kEnd1], 0);
    // Marks and labels that a demonstration or a finished game could have left behind.
    game.model().cards[5].topColour = Colour::Red;
    game.model().endLabels = EndLabelsView{true, "You win", true};
    host.messages.clear();
    host.messageIds.clear();

    ASSERT_FALSE(controller.menu(MenuCommand::NewGame).ignored);

    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.front(), "Aborting makes you lose this game");
    EXPECT_FALSE(s.gameOver);
    EXPECT_EQ(s.armLength, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(s.activeNumber, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(s.passCount.player, 0);
    EXPECT_EQ(s.passCount.computer, 0);
    EXPECT_EQ(s.cardsLeft.player + s.cardsLeft.computer, 27);
    int onTable = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Card& card = s.cards[slot];
        const bool opening = card.topNumber == 0 && card.bottomNumber == 0;
        onTable += card.cardState == CardState::OnTable;
        EXPECT_EQ(card.cardState, opening ? CardState::OnTable : CardState::InHand) << slot;
        if (slot >= kComputerSlots.first) {
            EXPECT_EQ(card.coverShown, !opening) << slot;
        }
        EXPECT_EQ(m.cards[slot].topColour, Colour::Green) << slot;
        EXPECT_EQ(m.cards[slot].bottomColour, Colour::Green) << slot;
    }
    EXPECT_EQ(onTable, 1);
    EXPECT_EQ(s.endCardSlot[kEnd0], s.endCardSlot[kEnd1]);
    EXPECT_EQ(m.connectors[0], (TwipPoint{14040, 1800}));
    EXPECT_EQ(m.connectors[1], (TwipPoint{14040, 2280}));
    EXPECT_FALSE(m.endLabels.shown);
    EXPECT_FALSE(m.endLabels.deadlockShown);
    EXPECT_TRUE(m.discardShown);
}

}  // namespace
}  // namespace tilvora
