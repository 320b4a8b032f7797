// The how-to-play tutorial: NEXT, the demonstration's pointer glide, blinks and lay-down,
// Stop, and the tutorial's end.

#include "support/table_fixture.h"

#include <cmath>

namespace tilvora {
namespace {

using testing::Pair;
using testing::RecordingHost;
using testing::TableTest;

class TutorialTest : public TableTest {
protected:
    // A tutorial game with these hands; the player is to move.
    void startTutorial(std::initializer_list<Pair> player, std::initializer_list<Pair> computer,
                       int active0, int active1)
    {
        controller.menu(MenuCommand::HowTo);
        arrange(player, computer, active0, active1);
        TutorialState& tutorial = state().tutorial;
        tutorial = TutorialState{};
        tutorial.tutorialOn = true;
        tutorial.tutorialFresh = 1;
        tutorial.computerTurnHeld = 1;
        host.pointers.clear();
    }

    // Starts a demonstration and sets its glide to the given offsets.
    void demonstrate(double offsetX, double offsetY)
    {
        random.draws = {0.75};  // the forward scan
        ASSERT_FALSE(controller.clickNext().ignored);
        ASSERT_EQ(state().tutorial.demoRunning, 1);
        state().tutorial.pointerOffsetX = offsetX;
        state().tutorial.pointerOffsetY = offsetY;
    }

    // Ticks until the timer stops or `ticks` have run; the pointer moves of each tick.
    std::vector<std::vector<RecordingHost::Pointer>> tickDemo(int ticks)
    {
        std::vector<std::vector<RecordingHost::Pointer>> moves;
        for (int i = 0; i < ticks; ++i) {
            host.pointers.clear();
            controller.tick();
            moves.push_back(host.pointers);
        }
        return moves;
    }
};

TEST_F(TutorialTest, startingTheTutorialDisablesTheMenusAndDropsTheGameUnrecorded)
{
    controller.start();
    ASSERT_EQ(controller.state().gameOver, 0);
    controller.menu(MenuCommand::HowTo);
    EXPECT_TRUE(state().tutorial.tutorialOn);
    EXPECT_EQ(state().tutorial.tutorialFresh, 1);
    EXPECT_FALSE(model().menus.file);
    EXPECT_FALSE(model().menus.scr);
    EXPECT_FALSE(model().menus.helpscr);
    EXPECT_TRUE(model().menus.how);
    EXPECT_TRUE(model().timer.running);  // whoever held the 0-0 card
    EXPECT_EQ(plainCounts(), "000000");
    EXPECT_TRUE(controller.menu(MenuCommand::NewGame).ignored);
}

// A glide of 250 units: N = 25 steps, then two blinks, and the card laid on tick N + 10.
TEST_F(TutorialTest, demonstrationGlidesBlinksTwiceAndLaysTheCardOnTickNPlusTen)
{
    startTutorial({{5, 5}, {0, 3}, {1, 2}}, {{3, 6}, {4, 4}}, 0, 0);
    demonstrate(150, 200);
    EXPECT_EQ(state().currentSlot, 1);  // 0-3, the first card that fits
    EXPECT_EQ(model().timer.interval, 60);
    EXPECT_EQ(model().cards[1].topColour, Colour::Red);  // its 0 matches end 0

    auto moves = tickDemo(34);
    EXPECT_EQ(state().cards[1].cardState, kInHand);
    moves.push_back(tickDemo(1).front());
    EXPECT_EQ(state().cards[1].cardState, kOnTable);

    const std::pair<int, int> target{112 + 150, 230 + 200};
    const std::pair<int, int> away{5000, 5000};
    for (int tick = 1; tick <= 35; ++tick) {
        const auto& at = moves[tick - 1];
        if (tick <= 25) {
            ASSERT_EQ(at.size(), 1u) << tick;
            EXPECT_EQ(at[0].x, static_cast<int>(std::nearbyint(float(112 + 150.0 * tick / 25))));
            EXPECT_EQ(at[0].y, static_cast<int>(std::nearbyint(float(230 + 200.0 * tick / 25))));
            EXPECT_EQ(at[0].aim.kind, PointerAim::Kind::Glide);
        } else if (tick == 28 || tick == 31) {
            ASSERT_EQ(at.size(), 1u) << tick;
            EXPECT_EQ(std::make_pair(at[0].x, at[0].y), target) << tick;
        } else if (tick == 26 || tick == 27 || tick == 29 || tick == 30) {
            ASSERT_EQ(at.size(), 1u) << tick;
            EXPECT_EQ(std::make_pair(at[0].x, at[0].y), away) << tick;
        } else {
            EXPECT_TRUE(at.empty()) << tick;
        }
    }
    EXPECT_EQ(moves[24][0].x, target.first);
    EXPECT_EQ(state().cardsLeft.player, 2);
    EXPECT_EQ(state().statusText, "Computer's Turn. Click Next");
    EXPECT_EQ(state().tipText, "You have just discarded card 3-0. Now computer's turn to discard his card.");
    EXPECT_EQ(state().tutorial.demoRunning, 0);
    EXPECT_EQ(state().tutorial.tutorialFresh, 0);
    EXPECT_EQ(state().tutorial.pointerStartX, 112 + 150);
    EXPECT_EQ(state().tutorial.pointerStartY, 230 + 200);
}

TEST_F(TutorialTest, shortGlideSkipsGlidingAndLaysOnTickTen)
{
    startTutorial({{0, 3}, {1, 2}}, {{3, 6}, {4, 4}}, 0, 0);
    demonstrate(3, 4);  // 5 units: N = 0
    const auto moves = tickDemo(10);
    const std::vector<int> awayTicks{1, 2, 4, 5};
    for (int tick = 1; tick <= 10; ++tick) {
        const auto& at = moves[tick - 1];
        const bool away = std::find(awayTicks.begin(), awayTicks.end(), tick) != awayTicks.end();
        if (away || tick == 3 || tick == 6) {
            ASSERT_EQ(at.size(), 1u) << tick;
            EXPECT_EQ(at[0].x, away ? 5000 : 115) << tick;
        } else {
            EXPECT_TRUE(at.empty()) << tick;
        }
    }
    EXPECT_EQ(state().cards[0].cardState, kOnTable);
}

// "NEXT >" during a demonstration only refreshes the tip: the computer does not move and the
// glide neither restarts nor speeds up.
TEST_F(TutorialTest, nextDuringADemonstrationOnlyRefreshesTheTip)
{
    startTutorial({{0, 3}, {1, 2}}, {{3, 6}, {4, 4}}, 0, 0);
    demonstrate(150, 200);
    tickDemo(10);
    for (int press = 0; press < 3; ++press) {
        controller.mouseDownNext();
        controller.clickNext();
    }
    EXPECT_EQ(state().tipText, "Tips for this situation:\r\r");
    EXPECT_EQ(state().tutorial.pointerStep, 10);
    EXPECT_EQ(state().cardsLeft.computer, 2);
    tickDemo(24);
    EXPECT_EQ(state().cards[0].cardState, kInHand);
    tickDemo(1);
    EXPECT_EQ(state().cards[0].cardState, kOnTable);
}

TEST_F(TutorialTest, nextAfterTheDemonstrationLetsTheComputerMove)
{
    startTutorial({{0, 3}, {1, 2}, {6, 1}}, {{3, 6}, {4, 4}}, 0, 0);
    demonstrate(3, 4);
    tickDemo(14);  // the timer idles after the lay-down: the computer waits for NEXT
    EXPECT_EQ(state().cardsLeft.computer, 2);
    controller.clickNext();
    EXPECT_EQ(state().cardsLeft.computer, 1);
    EXPECT_EQ(model().focus, Focus::CmdHow);
    EXPECT_TRUE(state().tipText.starts_with("Tips for this situation:\r\rComputer has moved its card. "));
}

// NEXT in the second before the computer's timed answer to the player's 0-0 card: the answer
// comes first, not a demonstration of the player's move.
TEST_F(TutorialTest, nextBeforeTheComputersTimedAnswerBringsTheAnswerFirst)
{
    startTutorial({{0, 3}, {1, 2}}, {{0, 6}, {4, 4}}, 0, 0);
    state().computerReplyPending = true;
    state().tutorial.computerTurnHeld = 0;
    controller.clickNext();
    EXPECT_EQ(state().tutorial.demoRunning, 0);
    EXPECT_EQ(state().cardsLeft.computer, 1);
    EXPECT_EQ(state().cardsLeft.player, 2);
}

TEST_F(TutorialTest, demonstrationWithNoFittingCardLaysNothing)
{
    startTutorial({{5, 5}, {1, 2}}, {{3, 6}, {4, 4}}, 0, 0);
    controller.clickNext();
    EXPECT_EQ(state().tutorial.demoRunning, 0);
    tickDemo(20);
    EXPECT_EQ(state().cardsLeft.player, 2);
    EXPECT_EQ(state().cards[0].cardState, kInHand);
}

TEST_F(TutorialTest, stopOrRestartMidDemonstrationLeavesNothingPending)
{
    for (const bool byStop : {true, false}) {
        startTutorial({{0, 3}, {1, 2}}, {{3, 6}, {4, 4}}, 0, 0);
        demonstrate(150, 200);
        tickDemo(5);
        if (byStop)
            controller.clickStop();
        else
            controller.menu(MenuCommand::HowTo);
        EXPECT_EQ(state().tutorial.demoRunning, 0);
        EXPECT_EQ(state().tutorial.tutorialOn, !byStop);
        EXPECT_EQ(plainCounts(), "000000");
        for (const CardView& card : model().cards)
            EXPECT_EQ(card.topColour, Colour::Green);
        host.pointers.clear();
        tickDemo(40);
        EXPECT_TRUE(host.pointers.empty());
    }
}

TEST_F(TutorialTest, endOfTheTutorialsGameGivesTheMenusBack)
{
    startTutorial({{0, 3}}, {{3, 6}, {4, 4}}, 0, 0);
    ASSERT_FALSE(model().menus.file);
    demonstrate(3, 4);
    tickDemo(10);
    EXPECT_EQ(model().endLabels.result, "You win");
    EXPECT_FALSE(state().tutorial.tutorialOn);
    EXPECT_TRUE(model().menus.file);
    EXPECT_TRUE(model().menus.scr);
    EXPECT_TRUE(model().menus.helpscr);
    EXPECT_TRUE(model().menus.how);
    EXPECT_EQ(plainCounts(), "001000");
}

TEST_F(TutorialTest, pointerIsPlacedAtTheNearestPixelWithHalvesToEven)
{
    controller.start();
    access.MoveMouse(100.5f, 99.5f);
    ASSERT_EQ(host.pointers.size(), 1u);
    EXPECT_EQ(host.pointers[0].x, 100);
    EXPECT_EQ(host.pointers[0].y, 100);
}

// On a screen of 12 twips per pixel every pointer position is 1.25 times as far out.
TEST(TutorialScreen, twelveTwipsPerPixelScalesEveryPointerPositionByOneAndAQuarter)
{
    std::vector<std::pair<int, int>> positions[2];
    for (int run = 0; run < 2; ++run) {
        RecordingHost host;
        testing::MemoryStorage storage;
        SeededRandom random(5);
        const double twipsPerPixel = run == 0 ? 15 : 12;
        Controller controller(host, storage, random, ScreenMetrics{11520, twipsPerPixel}, AppInfo{});
        controller.start();
        controller.menu(MenuCommand::HowTo);
        for (int step = 0; step < 400 && controller.state().gameOver == 0; ++step) {
            if (controller.model().infoWindow.okShown)
                controller.clickPassOk();
            else if (controller.state().tutorial.demoRunning == 1)
                controller.tick();
            else
                controller.clickNext();
        }
        for (const auto& p : host.pointers)
            positions[run].emplace_back(p.x, p.y);
    }
    ASSERT_FALSE(positions[0].empty());
    ASSERT_EQ(positions[0].size(), positions[1].size());
    for (std::size_t i = 0; i < positions[0].size(); ++i) {
        EXPECT_NEAR(positions[1][i].first, positions[0][i].first * 1.25, 1.0) << i;
        EXPECT_NEAR(positions[1][i].second, positions[0][i].second * 1.25, 1.0) << i;
    }
}

}  // namespace
}  // namespace tilvora
