// Turns and passes: the timer's hand-over, the computer's pass, the player's pass and its
// notice, and the bookkeeping after each computer turn.

#include "support/table_fixture.h"

namespace tilvora {
namespace {

using testing::TableTest;

class TurnsTest : public TableTest {
protected:
    void SetUp() override { random.fallback = 0.75; }  // level 1 scans 14..27 upwards
};

TEST_F(TurnsTest, playersCardHandsTheTurnToTheComputerAfterOneSecond)
{
    arrange({{0, 4}, {5, 5}}, {{4, 6}, {1, 1}}, 0, 0);
    controller.doubleClick(0);
    EXPECT_EQ(state().statusText, "Computer's Turn");
    EXPECT_EQ(model().timer.interval, 1000);
    EXPECT_TRUE(model().timer.running);

    controller.tick();
    EXPECT_EQ(state().cards[14].cardState, CardState::OnTable);  // 4-6 laid on the open 4
    EXPECT_EQ(state().cardsLeft.computer, 1);
    EXPECT_FALSE(model().timer.running);
    EXPECT_EQ(state().statusText, "Your Turn");
}

// Mend: a second card of the player while the computer's reply is pending is refused, and
// the reply still comes.
TEST_F(TurnsTest, playerCannotMoveTwiceWhileTheComputersReplyIsPending)
{
    arrange({{0, 4}, {0, 5}, {6, 6}}, {{4, 6}, {1, 1}}, 0, 0);
    controller.doubleClick(0);
    EXPECT_TRUE(controller.doubleClick(1).ignored);
    controller.keyPress('p');
    EXPECT_TRUE(controller.keyPress(kKeyEnter).ignored);
    EXPECT_EQ(state().cards[1].cardState, CardState::InHand);
    EXPECT_TRUE(model().timer.running);

    controller.tick();
    EXPECT_EQ(state().cardsLeft.computer, 1);
    EXPECT_FALSE(controller.doubleClick(1).ignored);
    EXPECT_EQ(state().cards[1].cardState, CardState::OnTable);
}

// The level-2 computer lays 3-3 at end 1 by request; the request ends with that card, so
// the player's 5-6, which fits only end 0, is laid there and not refused.
TEST_F(TurnsTest, computersEndOneRequestIsClearedAfterItsMove)
{
    storage.settings = "1/2/99\r\n";
    arrange({{5, 6}, {0, 1}, {2, 4}}, {{3, 3}, {0, 2}, {1, 6}}, 5, 3);
    ASSERT_EQ(model().computerLevel, ComputerLevel::Level2);
    game.turns().komputer();
    EXPECT_EQ(state().cards[14].cardState, CardState::OnTable);
    EXPECT_EQ(state().endCardSlot[kEnd1], 14);
    EXPECT_EQ(state().armLength, (std::array<int, 2>{0, 1}));

    EXPECT_FALSE(controller.doubleClick(0).ignored);
    EXPECT_EQ(state().cards[0].cardState, CardState::OnTable);
    EXPECT_EQ(state().endCardSlot[kEnd0], 0);
    EXPECT_EQ(state().activeNumber, (std::array<int, 2>{6, 3}));
    EXPECT_EQ(state().cardsLeft.player, 2);
}

TEST_F(TurnsTest, computerWithoutAMatchingCardPassesWithAMessage)
{
    arrange({{3, 4}}, {{5, 6}, {1, 1}}, 3, 2);
    std::string bannerUnderMessage;
    host.onMessage = [&](const std::string&) {
        bannerUnderMessage = controller.state().statusText;
    };

    game.turns().komputer();

    EXPECT_EQ(host.messages, std::vector<std::string>{"Computer Passes. It is now your turn."});
    EXPECT_EQ(host.messageIds, std::vector<MessageId>{MessageId::ComputerPasses});
    EXPECT_EQ(bannerUnderMessage, "Computer Passes!");
    EXPECT_EQ(state().statusText, "Your Turn");
    EXPECT_EQ(state().passCount.computer, 1);
    EXPECT_EQ(state().keyboardSlot, kSelectionAfterPass);
    EXPECT_EQ(state().tipText,
              "Tips for this situation:\r\r Computer has no card which matches the "
              "active numbers on the table. The active numbers are 3 and 2.");
}

TEST_F(TurnsTest, playerWithoutAnAnswerPassesThroughTheNoticeAndTheComputerMovesAgain)
{
    // After the computer's 4-6 on the open 4 the player holds nothing for 6 or 0.
    arrange({{0, 4}, {1, 1}, {2, 2}}, {{4, 6}, {6, 6}, {6, 5}, {3, 3}}, 0, 0);
    controller.doubleClick(0);
    controller.tick();

    EXPECT_EQ(state().statusText, "You Pass!");
    const InfoWindowView& notice = model().infoWindow;
    EXPECT_TRUE(notice.shown);
    EXPECT_EQ(notice.mode, InfoMode::Pass);
    EXPECT_EQ(notice.title, "Tips of Game");
    EXPECT_EQ(notice.heading,
              "TIPS OF GAME  (The content of help below changes according to the situation)");
    EXPECT_TRUE(notice.okShown);
    EXPECT_TRUE(notice.bodyShown);
    EXPECT_EQ(notice.body, state().tipText);
    EXPECT_TRUE(state().tipText.ends_with(" You have no card which matches the active numbers on "
                                          "the table. The active numbers are 6 and 0."));
    const TwipPoint endCard = model().cards[state().endCardSlot[kEnd0]].place;
    EXPECT_EQ(notice.place, (TwipPoint{endCard.left + 495 + 30, 1000}));
    EXPECT_FALSE(model().mainEnabled);
    EXPECT_TRUE(controller.doubleClick(1).ignored);
    EXPECT_TRUE(controller.menu(MenuCommand::NewGame).ignored);

    // Two passes in a row, each costing one OK and giving the computer another move.
    for (int pass = 1; pass <= 2; ++pass) {
        ASSERT_FALSE(controller.clickPassOk().ignored);
        EXPECT_TRUE(model().mainEnabled);
        EXPECT_EQ(state().passCount.player, pass);
        EXPECT_EQ(model().timer.interval, 2000);
        EXPECT_EQ(state().statusText, "Computer's turn again. Wait!");
        EXPECT_EQ(state().tipText,
                  "Tips for this situation:\r\rComputer has moved its card again as you passed. ");
        controller.tick();
    }
    EXPECT_EQ(state().cardsLeft.computer, 1);
}

// Mend: closing the pass notice by its frame acts as its OK, so the window takes input again.
TEST_F(TurnsTest, closingThePassNoticeByItsFrameActsAsOk)
{
    arrange({{0, 4}, {1, 1}, {2, 2}}, {{4, 6}, {6, 6}, {3, 3}}, 0, 0);
    controller.doubleClick(0);
    controller.tick();
    ASSERT_FALSE(model().mainEnabled);
    controller.closeInfo();
    EXPECT_TRUE(model().mainEnabled);
    EXPECT_FALSE(model().infoWindow.shown);
    EXPECT_EQ(state().passCount.player, 1);
    EXPECT_TRUE(model().timer.running);
}

TEST_F(TurnsTest, computersLastCardWhileThePlayerCannotMatchIsTheComputersWin)
{
    arrange({{0, 4}, {1, 1}, {2, 2}}, {{4, 6}}, 0, 0);
    controller.doubleClick(0);
    controller.tick();
    EXPECT_EQ(state().outcome, Outcome::Lost);
    EXPECT_EQ(model().endLabels.result, "You lose");
    EXPECT_FALSE(model().endLabels.deadlockShown);
    EXPECT_FALSE(model().infoWindow.shown);
    EXPECT_EQ(plainCounts(), "000001");
    EXPECT_EQ(state().tipText,
              "Tips for this situation:\r\rComputer has no more card left, so "
              "Computer wins this game.\rStart a new game by selecting the Menu button.");
}

TEST_F(TurnsTest, tipsAreRefreshedAfterAComputerMoveOnlyWhileBothSidesCanMove)
{
    arrange({{0, 4}, {6, 1}}, {{4, 6}, {0, 3}}, 0, 0);
    controller.doubleClick(0);
    controller.tick();
    EXPECT_EQ(
        state().tipText,
        "Tips for this situation:\r\r You can discard your card either by double-clicking it or "
        "select by pushing the 'p' key then push the Enter or Space key to discard. Computer "
        "will automatically react to your move.\rYou can also make computer's cards invisible "
        "by changing the Player Level to Level 2.\rThe card you can move is a card whose at "
        "least one of its numbers matches one of the active numbers on the table. The active "
        "numbers now are 6 and 0.");
}

// The host holds back the timer while a message is open: the tick runs no rule beneath it.
TEST_F(TurnsTest, ticksDuringAMessageAreHeldBack)
{
    arrange({{3, 4}}, {{5, 6}, {1, 1}}, 3, 2);
    model().timer = {true, 1000};
    int ticksRun = 0;
    host.onMessage = [&](const std::string&) {
        const int passes = controller.state().passCount.computer;
        controller.tick();
        ticksRun += controller.state().passCount.computer - passes;
    };
    controller.tick();
    EXPECT_EQ(state().passCount.computer, 1);
    EXPECT_EQ(ticksRun, 0);
}

}  // namespace
}  // namespace tilvora
