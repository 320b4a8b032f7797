// The level-2 computer's counts, rare numbers, gaple number, gaple count test and danger
// numbers.

#include "computer/analysis.h"
#include "computer/positions.h"
#include "computer/state_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tilvora::testing {
namespace {

using Counts = std::array<int, ComputerAnalysis::kNumberCount>;

ComputerAnalysis countedAnalysis(const GameState& state)
{
    ComputerAnalysis analysis;
    CountNumbers(state, analysis);
    return analysis;
}

// A player's double counts once, and the player's laid cards are not the hand.
TEST(CountNumbersTest, countsThePlayersHandWithADoubleOnce)
{
    const GameState state = buildPosition({"1-1 1-4 *2-5 3-4 4-6", "0-2 2-2", "", 0, 0});
    const ComputerAnalysis analysis = countedAnalysis(state);
    EXPECT_EQ(analysis.playerNumberCount, (Counts{0, 2, 0, 1, 3, 0, 1}));
}

// Non-double cards on the table count from either hand's slots; doubles on the table, the
// opening 0-0 among them, add nothing.
TEST(CountNumbersTest, countsTheNonDoublesOnTheTable)
{
    const GameState state =
        buildPosition({"*2-3 4-5", "1-4 *0-4", "0-1 1-2 1-3 1-5 1-6 3-3 5-5 0-0", 0, 0});
    const ComputerAnalysis analysis = countedAnalysis(state);
    EXPECT_EQ(analysis.tableNumberCount, (Counts{2, 5, 2, 2, 1, 1, 1}));
}

// Counting again starts from nothing.
TEST(CountNumbersTest, startsAfreshEveryTime)
{
    ComputerAnalysis analysis;
    analysis.playerNumberCount.fill(4);
    analysis.tableNumberCount.fill(4);
    CountNumbers(buildPosition({"3-3", "", "", 0, 0}), analysis);
    EXPECT_EQ(analysis.playerNumberCount, (Counts{0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(analysis.tableNumberCount, (Counts{}));
}

// The least held number first, then the next; ties go to the lower number and a count of 7
// is never chosen.
TEST(PickRareNumbersTest, picksTheTwoLeastHeldNumbers)
{
    struct Case {
        const char* name;
        Counts counts;
        int rare0;
        int rare1;
    };
    const std::vector<Case> cases = {
        {"hand 1-1 1-4 3-4 4-6", {0, 2, 0, 1, 3, 0, 1}, 0, 2},
        {"all equal", {3, 3, 3, 3, 3, 3, 3}, 0, 1},
        {"lowest last", {2, 2, 2, 2, 2, 1, 0}, 6, 5},
        {"the second pick skips the first", {1, 4, 4, 4, 4, 4, 4}, 0, 1},
        {"a count of 7 is never chosen", {7, 7, 6, 5, 6, 5, 7}, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComputerAnalysis analysis;
        analysis.playerNumberCount = c.counts;
        PickRareNumbers(analysis);
        EXPECT_EQ(analysis.rareNumber[0], c.rare0);
        EXPECT_EQ(analysis.rareNumber[1], c.rare1);
    }
}

// larangan is the highest number with exactly five non-double cards on the table of which
// the computer holds a card in hand.
TEST(FindLaranganTest, findsTheHighestGapleNumberTheComputerHolds)
{
    struct Case {
        const char* name;
        Position position;
        int larangan;
    };
    const char* fiveOnes = "0-1 1-2 1-3 1-5 1-6";
    const char* fiveTwosAndFives = "0-2 1-2 2-3 2-4 2-5 0-5 1-5 3-5 4-5";
    const std::vector<Case> cases = {
        {"no number five times", {"", "1-4 2-3", "0-1 1-2 1-3 1-5", 0, 0}, kNone},
        {"five ones, computer holds 1-4", {"", "2-3 1-4", fiveOnes, 0, 0}, 1},
        {"five ones, computer holds 1-1", {"1-4", "1-1", fiveOnes, 0, 0}, 1},
        {"five ones, only the player holds a one", {"1-1 1-4", "2-3", fiveOnes, 0, 0}, kNone},
        {"five ones, the computer's one is laid", {"1-4", "*1-1 2-3", fiveOnes, 0, 0}, kNone},
        {"six ones are not five", {"", "1-1", "0-1 1-2 1-3 1-4 1-5 1-6", 0, 0}, kNone},
        {"doubles on the table do not count", {"", "1-4", "0-1 1-1 1-2 1-3 1-5", 0, 0}, kNone},
        {"two qualify: the higher", {"", "2-6 5-5", fiveTwosAndFives, 0, 0}, 5},
        {"the higher not held: the lower stays", {"5-5 5-6", "2-6", fiveTwosAndFives, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameState state = buildPosition(c.position);
        ComputerAnalysis analysis = countedAnalysis(state);
        analysis.larangan = 3;  // a value from an earlier move is overwritten
        FindLarangan(state, analysis);
        EXPECT_EQ(analysis.larangan, c.larangan);
    }
}

// True only when an end shows larangan, the computer holds the card joining both ends, and its
// hand sum without that card still exceeds the player's.
TEST(HitungGapleTest, weighsTheJoiningCardAgainstThePlayersSum)
{
    struct Case {
        const char* name;
        Position position;
        int larangan;
        bool expected;
    };
    const std::vector<Case> cases = {
        // Computer 3-5 + 6-6 + 2-4 = 26, without 3-5: 18.
        {"sum greater", {"6-5 0-6", "3-5 6-6 2-4", "", 3, 5}, 5, true},
        {"sum greater, card turned", {"6-5 0-6", "5-3 6-6 2-4", "", 3, 5}, 5, true},
        {"larangan at end 0", {"6-5 0-6", "3-5 6-6 2-4", "", 3, 5}, 3, true},
        {"sums equal", {"6-5 0-6 0-1", "3-5 6-6 2-4", "", 3, 5}, 5, false},
        {"sum smaller", {"6-5 0-6 0-2", "3-5 6-6 2-4", "", 3, 5}, 5, false},
        {"joining card absent", {"0-1", "3-4 6-6 2-4", "", 3, 5}, 5, false},
        {"joining card with the player", {"3-5", "6-6 2-4 4-5", "", 3, 5}, 5, false},
        {"joining card already laid", {"0-1", "*3-5 6-6 2-4", "", 3, 5}, 5, false},
        {"larangan at neither end", {"0-1", "3-5 6-6 2-4", "", 3, 5}, 4, false},
        {"no larangan", {"0-1", "3-5 6-6 2-4", "", 3, 5}, kNone, false},
        {"both ends equal: the double joins", {"0-1", "4-5 4-4 6-6", "", 4, 4}, 4, true},
        {"both ends equal, no double", {"0-1", "4-5 3-4 6-6", "", 4, 4}, 4, false},
        {"laid player cards are not in the sum", {"*6-6 6-5", "3-5 6-6 2-4", "", 3, 5}, 5, true},
        {"laid computer cards are not in the sum",
         {"6-5 0-6 0-1", "3-5 6-6 2-4 *5-6", "", 3, 5},
         5,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameState state = buildPosition(c.position);
        ComputerAnalysis analysis;
        analysis.larangan = c.larangan;
        EXPECT_EQ(HitungGaple(state, analysis), c.expected);
    }
}

// bahaya becomes v only for a double v-v in the player's hand, and otherwise keeps what it
// was.
TEST(DangerTest, fromActiveDoubleNeedsThePlayersDoubleOnAnEnd)
{
    struct Case {
        const char* name;
        const char* player;
        int active0;
        int active1;
        int v;
        int expected;
    };
    const int before = 2;
    const std::vector<Case> cases = {
        {"double on end 0", "0-1 5-5", 5, 3, 5, 5},
        {"double on end 1", "5-5", 3, 5, 5, 5},
        {"double at no end", "5-5", 3, 4, 5, before},
        {"no double of v", "1-5 5-6", 5, 3, 5, before},
        {"the double is laid", "*5-5", 5, 3, 5, before},
        {"another double of the player", "4-4", 5, 4, 5, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameState state = buildPosition({c.player, "1-2", "", c.active0, c.active1});
        ComputerAnalysis analysis;
        analysis.bahaya = before;
        DangerFromActiveDouble(state, analysis, c.v);
        EXPECT_EQ(analysis.bahaya, c.expected);
    }
}

TEST(DangerTest, fromCardDoubleNeedsTheCardToCarryThePlayersDouble)
{
    struct Case {
        const char* name;
        const char* player;
        const char* computer;
        int v;
        int expected;
    };
    const int before = 2;
    const std::vector<Case> cases = {
        {"card carries v on top", "6-6", "6-1", 6, 6},
        {"card carries v below", "0-1 6-6", "1-6", 6, 6},
        {"card without v", "6-6", "1-3", 6, before},
        {"no double of v", "4-6", "1-6", 6, before},
        {"the double is laid", "*6-6", "1-6", 6, before},
        // Whether the card is in hand does not matter.
        {"laid card carries v", "6-6", "*1-6", 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameState state = buildPosition({c.player, c.computer, "", 3, 2});
        ComputerAnalysis analysis;
        analysis.bahaya = before;
        DangerFromCardDouble(state, analysis, c.v, kComputerSlots.first);
        EXPECT_EQ(analysis.bahaya, c.expected);
    }
}

// bahaya2 takes the first of the player's doubles in hand that the card carries and that is
// not bahaya; the search stops early at a player slot whose top number equals bahaya2, even a
// laid card's.
TEST(SecondDangerTest, takesTheFirstQualifyingDoubleAndStopsAtAKeptValue)
{
    struct Case {
        const char* name;
        const char* player;
        const char* card;
        int bahaya;
        int bahaya2Before;
        int expected;
    };
    const std::vector<Case> cases = {
        {"first double in slot order", "4-4 2-2", "2-4", kNone, kNone, 4},
        {"double equal to bahaya is passed over", "4-4 2-2", "2-4", 4, kNone, 2},
        {"double the card does not carry", "3-3 5-5", "2-4", kNone, 6, 6},
        {"laid double does not qualify", "*4-4 2-2", "2-4", kNone, kNone, 2},
        {"no double at all", "0-4 1-2", "2-4", kNone, kNone, kNone},
        {"kept value stops at a laid card", "5-5 *3-6 4-4", "3-4", 5, 3, 3},
        {"kept value stops at a card in hand", "3-1 4-4", "2-4", kNone, 3, 3},
        {"the first qualifying double ends the search", "3-3 4-4", "3-4", kNone, kNone, 3},
        {"a bottom number does not stop", "*6-3 4-4", "3-4", kNone, 3, 4},
        {"a double is weighed before the stop test", "4-4 2-2", "2-4", kNone, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameState state = buildPosition({c.player, c.card, "", 3, 2});
        ComputerAnalysis analysis;
        analysis.bahaya = c.bahaya;
        analysis.bahaya2 = c.bahaya2Before;
        SecondDanger(state, analysis, kComputerSlots.first);
        EXPECT_EQ(analysis.bahaya2, c.expected);
    }
}

}  // namespace
}  // namespace tilvora::testing
