// The how-to-play tutorial: NEXT, the demonstration's pointer glide, blinks and lay-down,
// Stop, and the tutorial's end.

#include "support/table_fixture.h"

#include <array>
#include <cmath>
#include <cstdint>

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
        tutorial.tutorialFresh = true;
        tutorial.computerTurnHeld = true;
        host.pointers.clear();
    }

    // Starts a demonstration and sets its glide to the given offsets.
    void demonstrate(double offsetX, double offsetY)
    {
        random.draws = {0.75};  // the forward scan
        ASSERT_FALSE(controller.clickNext().ignored);
        ASSERT_TRUE(state().tutorial.demoRunning);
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
    ASSERT_FALSE(controller.state().gameOver);
    controller.menu(MenuCommand::HowTo);
    EXPECT_TRUE(state().tutorial.tutorialOn);
    EXPECT_TRUE(state().tutorial.tutorialFresh);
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
    EXPECT_EQ(state().cards[1].cardState, CardState::InHand);
    moves.push_back(tickDemo(1).front());
    EXPECT_EQ(state().cards[1].cardState, CardState::OnTable);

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
    EXPECT_EQ(state().tipText,
              "You have just discarded card 3-0. Now computer's turn to discard his card.");
    EXPECT_FALSE(state().tutorial.demoRunning);
    EXPECT_FALSE(state().tutorial.tutorialFresh);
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
    EXPECT_EQ(state().cards[0].cardState, CardState::OnTable);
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
    EXPECT_EQ(state().cards[0].cardState, CardState::InHand);
    tickDemo(1);
    EXPECT_EQ(state().cards[0].cardState, CardState::OnTable);
}

// In the tutorial the keyboard lays no card, as the double-click lays none: the demonstration
// lays the one card, once, and the counts stay true.
TEST_F(TutorialTest, keysLayNoCardWhileTheTutorialDemonstrates)
{
    startTutorial({{1, 2}, {0, 3}, {0, 5}}, {{3, 6}, {4, 4}}, 0, 0);
    for (const bool demonstrating : {false, true}) {
        SCOPED_TRACE(demonstrating);
        if (demonstrating)
            demonstrate(150, 200);
        model().focus = Focus::Mulai;
        for (const int key : {int{'p'}, int{'P'}, kKeyEnter, kKeySpace})
            EXPECT_TRUE(controller.keyPress(key).ignored) << key;
        EXPECT_EQ(state().cardsLeft.player, 3);
        EXPECT_FALSE(model().gapleChoice.open);
    }
    tickDemo(40);
    EXPECT_EQ(state().cards[1].cardState, CardState::OnTable);  // 0-3, the demonstrated card
    EXPECT_EQ(state().cardsLeft.player, 2);
    EXPECT_EQ(state().cardsInHand(Side::Player), 2);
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
    EXPECT_TRUE(
        state().tipText.starts_with("Tips for this situation:\r\rComputer has moved its card. "));
}

// NEXT in the second before the computer's timed answer to the player's 0-0 card: the answer
// comes first, not a demonstration of the player's move.
TEST_F(TutorialTest, nextBeforeTheComputersTimedAnswerBringsTheAnswerFirst)
{
    startTutorial({{0, 3}, {1, 2}}, {{0, 6}, {4, 4}}, 0, 0);
    state().computerReplyPending = true;
    state().tutorial.computerTurnHeld = false;
    controller.clickNext();
    EXPECT_FALSE(state().tutorial.demoRunning);
    EXPECT_EQ(state().cardsLeft.computer, 1);
    EXPECT_EQ(state().cardsLeft.player, 2);
}

TEST_F(TutorialTest, demonstrationWithNoFittingCardLaysNothing)
{
    startTutorial({{5, 5}, {1, 2}}, {{3, 6}, {4, 4}}, 0, 0);
    controller.clickNext();
    EXPECT_FALSE(state().tutorial.demoRunning);
    tickDemo(20);
    EXPECT_EQ(state().cardsLeft.player, 2);
    EXPECT_EQ(state().cards[0].cardState, CardState::InHand);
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
        EXPECT_FALSE(state().tutorial.demoRunning);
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

struct MarkRow {
    Pair card;  // the demonstrated card, in slot 0
    int arm0;   // cards on each arm
    int arm1;
    int markedEnd;    // the end whose end card gets a red number
    bool endCardTop;  // which of its numbers
    bool aimTop;      // the card's number marked and aimed at
};

class DemonstrationMarks : public TutorialTest, public ::testing::WithParamInterface<MarkRow> {};

// End 0 shows 3 and end 1 shows 5. The end card shows its active number on the far half of
// its column: the top one while the arm climbs, the bottom one while it descends. A double
// of an end's number is caught by the top-number case; a card that fits both ends is taken
// as an end-0 card.
TEST_P(DemonstrationMarks, endCardHalfAndPointerAimFollowTheArmAndTheMatchingNumber)
{
    const MarkRow row = GetParam();
    startTutorial({row.card, {1, 1}}, {{2, 2}, {4, 4}}, 3, 5);
    const std::array<int, 2> endCards{5, 6};  // two cards lying on the table
    state().endCardSlot = endCards;
    state().armLength = {row.arm0, row.arm1};
    for (CardView& view : model().cards)
        view.topColour = view.bottomColour = Colour::Green;
    controller.mouseDownNext();
    game.tutorial().MouseMv(0);

    const CardView& demo = model().cards[0];
    EXPECT_EQ(demo.topColour, row.aimTop ? Colour::Red : Colour::Green);
    EXPECT_EQ(demo.bottomColour, row.aimTop ? Colour::Green : Colour::Red);
    for (int end : {kEnd0, kEnd1}) {
        const CardView& endCard = model().cards[endCards[end]];
        const bool marked = end == row.markedEnd;
        EXPECT_EQ(endCard.topColour, marked && row.endCardTop ? Colour::Red : Colour::Green) << end;
        EXPECT_EQ(endCard.bottomColour, marked && !row.endCardTop ? Colour::Red : Colour::Green)
            << end;
    }

    const double s = controller.screenFactor();
    const TwipPoint place = model().cards[0].place;
    const double half = row.aimTop ? 0 : 1095 * s / 2;
    EXPECT_NEAR(state().tutorial.pointerOffsetX, (place.left * s + 50) * 150 / 2230 - 112, 1e-9);
    EXPECT_NEAR(state().tutorial.pointerOffsetY, (place.top * s + half + 50) * 150 / 2050 - 230,
                1e-9);
    EXPECT_EQ(state().tutorial.pointerStep, 0);

    game.tutorial().DemoTick();
    ASSERT_EQ(host.pointers.size(), 1u);
    EXPECT_EQ(host.pointers[0].aim.slot, 0);
    EXPECT_EQ(host.pointers[0].aim.topNumber, row.aimTop);
}

INSTANTIATE_TEST_SUITE_P(
    AroundTheTurns, DemonstrationMarks,
    ::testing::Values(
        // A double of end 0's number.
        MarkRow{{3, 3}, 7, 3, kEnd0, true, true}, MarkRow{{3, 3}, 8, 3, kEnd0, false, true},
        MarkRow{{3, 3}, 21, 3, kEnd0, false, true}, MarkRow{{3, 3}, 22, 3, kEnd0, true, true},
        // A double of end 1's number.
        MarkRow{{5, 5}, 3, 6, kEnd1, false, true}, MarkRow{{5, 5}, 3, 7, kEnd1, true, true},
        MarkRow{{5, 5}, 3, 20, kEnd1, true, true}, MarkRow{{5, 5}, 3, 21, kEnd1, false, true},
        // 5-3 fits both ends: its bottom 3 matches end 0, whatever the length of end 1.
        MarkRow{{5, 3}, 7, 6, kEnd0, true, false}, MarkRow{{5, 3}, 8, 7, kEnd0, false, false},
        MarkRow{{5, 3}, 21, 3, kEnd0, false, false}, MarkRow{{5, 3}, 22, 3, kEnd0, true, false},
        MarkRow{{5, 3}, 3, 20, kEnd0, true, false}, MarkRow{{5, 3}, 3, 21, kEnd0, true, false},
        // 3-5 fits both ends with its top number.
        MarkRow{{3, 5}, 8, 21, kEnd0, false, true},
        // An empty arm: the opening card is not marked.
        MarkRow{{5, 5}, 3, 0, -1, true, true}));

struct ScanRow {
    double draw;
    int slot;
};

class DemonstrationScan : public TutorialTest, public ::testing::WithParamInterface<ScanRow> {};

// Slots 0 and 13 both hold a card that fits: a forward scan finds slot 0, a backward one
// slot 13.
TEST_P(DemonstrationScan, scanDirectionPicksTheFirstFittingSlotFromItsSide)
{
    const ScanRow row = GetParam();
    startTutorial({{0, 4},
                   {1, 1},
                   {1, 2},
                   {1, 3},
                   {1, 4},
                   {1, 5},
                   {1, 6},
                   {2, 2},
                   {2, 3},
                   {2, 4},
                   {2, 5},
                   {2, 6},
                   {3, 3},
                   {6, 0}},
                  {{3, 4}, {4, 4}}, 0, 0);
    random.draws = {row.draw};
    controller.clickNext();
    EXPECT_TRUE(state().tutorial.demoRunning);
    EXPECT_EQ(state().currentSlot, row.slot);
    EXPECT_EQ(model().cards[row.slot].topColour == Colour::Red
                  || model().cards[row.slot].bottomColour == Colour::Red,
              true);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, DemonstrationScan,
                         ::testing::Values(ScanRow{0.75, 0}, ScanRow{0.51, 0}, ScanRow{0.5, 13},
                                           ScanRow{0.1, 13}, ScanRow{0.0, 13}));

// A tutorial started on real deals: whoever held the 0-0 card, the timer runs at one second;
// the computer answers a player's 0-0 on the first tick and never moves on its own otherwise;
// NEXT then demonstrates one of the player's cards.
TEST(TutorialOpening, bothOpeningsOfARealDealLeadToADemonstration)
{
    bool seen[2] = {false, false};  // the computer, the player held 0-0
    for (std::uint64_t seed = 1; seed <= 60 && !(seen[0] && seen[1]); ++seed) {
        RecordingHost host;
        MemoryStorage storage;
        SeededRandom random(seed);
        Controller controller(host, storage, random, ScreenMetrics{}, AppInfo{});
        controller.start();
        controller.menu(MenuCommand::HowTo);
        const GameState& s = controller.state();
        int opening = -1;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (s.cards[slot].topNumber == 0 && s.cards[slot].bottomNumber == 0)
                opening = slot;
        }
        ASSERT_GE(opening, 0);
        EXPECT_EQ(s.cards[opening].cardState, CardState::OnTable) << seed;
        EXPECT_TRUE(controller.model().timer.running) << seed;
        EXPECT_EQ(controller.model().timer.interval, 1000) << seed;
        const bool playerHeld = opening <= kPlayerSlots.last;
        if (controller.model().infoWindow.okShown)
            continue;  // the player passed at once: no demonstration to reach
        seen[playerHeld] = true;

        if (playerHeld) {
            EXPECT_EQ(s.cardsLeft.player, 13) << seed;
            EXPECT_EQ(s.cardsLeft.computer, 14) << seed;
            EXPECT_TRUE(s.statusText.starts_with("Computer's Turn")) << seed;
            controller.tick();
            EXPECT_EQ(s.cardsLeft.computer, 13) << seed;
            if (controller.model().infoWindow.okShown)
                continue;
            EXPECT_EQ(s.statusText, "Your Turn. Click Next") << seed;
        } else {
            EXPECT_EQ(s.cardsLeft.computer, 13) << seed;
            EXPECT_EQ(s.statusText, "Your Turn. Click Next") << seed;
            for (int i = 0; i < 3; ++i)
                controller.tick();
            EXPECT_EQ(s.cardsLeft.computer, 13) << seed;  // held until NEXT
        }
        EXPECT_EQ(s.cardsLeft.player, playerHeld ? 13 : 14) << seed;
        controller.clickNext();
        EXPECT_TRUE(s.tutorial.demoRunning) << seed;
        EXPECT_LE(s.currentSlot, kPlayerSlots.last) << seed;
        EXPECT_TRUE(testing::fitsTheLine(s, s.currentSlot)) << seed;
        EXPECT_EQ(controller.model().timer.interval, 60) << seed;
    }
    EXPECT_TRUE(seen[0]);
    EXPECT_TRUE(seen[1]);
}

TEST_F(TutorialTest, pointerIsPlacedAtTheNearestPixelWithHalvesToEven)
{
    controller.start();
    game.tutorial().MoveMouse(100.5f, 99.5f, PointerAim{});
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
        MemoryStorage storage;
        SeededRandom random(5);
        const double twipsPerPixel = run == 0 ? 15 : 12;
        Controller controller(host, storage, random, ScreenMetrics{11520, twipsPerPixel},
                              AppInfo{});
        controller.start();
        controller.menu(MenuCommand::HowTo);
        for (int step = 0; step < 400 && !controller.state().gameOver; ++step) {
            if (controller.model().infoWindow.okShown)
                controller.clickPassOk();
            else if (controller.state().tutorial.demoRunning)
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
