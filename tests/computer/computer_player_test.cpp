// The computer's choice of card and end: level 1's first fit in the drawn direction, and the
// ordered rules of level 2.

#include "computer/card_by_card_rules.h"
#include "computer/computer_player.h"
#include "computer/positions.h"
#include "computer/state_analysis.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tilvora::testing {
namespace {

constexpr double kUp = 0.9;    // scans slots 14 -> 27
constexpr double kDown = 0.1;  // scans slots 27 -> 14

struct MoveCase {
    const char* name;
    Position position;
    double r;
    int slot;
    int end;
    bool end1Requested;
};

std::ostream& operator<<(std::ostream& out, const MoveCase& c)
{
    return out << c.name;
}

std::string caseName(const ::testing::TestParamInfo<MoveCase>& info)
{
    std::string name;
    for (const char ch : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

void expectChoice(const MoveCase& c, ComputerLevel level)
{
    const GameState state = buildPosition(c.position);
    const auto choice = chooseComputerMove(state, level, c.r);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->slot, c.slot);
    EXPECT_EQ(endLaid(state, *choice), c.end);
    EXPECT_EQ(choice->end1Requested, c.end1Requested);
}

// Level 2 ----------------------------------------------------------------------------------

// Each row: the position, the draw, and the slot and end of the card that the first rule
// able to lay one chooses. Positions avoid duplicate cards; the comment on a row names the
// rule that lays and what a plausible mistake would lay instead.
const char* kFiveOnes = "0-1 1-2 1-3 1-5 1-6";  // larangan 1 when the computer holds a one
const char* kNoFives = "0-2 1-3 4-6";           // rare numbers 5, then 0
const char* kTwoSafeEnds = "0-6 5-6 0-4 3-4";   // counts no number five times
const std::vector<MoveCase> kLevel2Cases = {
    // Rare number, first pass. The player holds every number but 5; 2-4 would be rule 5's.
    {"rule 2 lays 1-5 at end 1 by request",
     {kNoFives, "2-4 1-5 3-6", "0-3 3-4 0-1", 4, 1},
     kDown,
     15,
     kEnd1,
     true},
    {"rule 2 lays 4-5 at end 0",
     {kNoFives, "2-4 4-5 3-6", "0-3 3-4 0-1", 4, 1},
     kUp,
     15,
     kEnd0,
     false},
    // Both kinds in one scan: the drawn direction decides.
    {"rule 2 scanning up meets 4-5 first",
     {kNoFives, "4-5 1-5 3-6", "0-3 3-4 0-1", 4, 1},
     kUp,
     14,
     kEnd0,
     false},
    {"rule 2 scanning down meets 1-5 first",
     {kNoFives, "4-5 1-5 3-6", "0-3 3-4 0-1", 4, 1},
     kDown,
     15,
     kEnd1,
     true},
    // Rare number, second pass (0): no card pairs a 5 with an open number.
    {"rule 2 second pass lays 0-4 at end 0",
     {kNoFives, "2-4 3-6 0-4", "0-3 3-4 0-1", 4, 1},
     kUp,
     16,
     kEnd0,
     false},
    {"rule 2 second pass lays 0-1 at end 1",
     {kNoFives, "2-4 3-6 0-1", "0-3 3-4 0-6 1-6", 4, 1},
     kUp,
     16,
     kEnd1,
     true},
    // Rule 2 passes over the double of the rare number: 5-5 would open 5 at end 0, but it is
    // left to the later rules and 1-5 is laid for end 1.
    {"rule 2 skips a double of the rare number",
     {kNoFives, "5-5 1-5 3-6", "0-3 3-4 0-1", 5, 1},
     kUp,
     15,
     kEnd1,
     true},
    // The rare number shows at end 0 already: 1-5 joins the ends and still goes to end 1.
    {"rule 2 requests end 1 for a card that fits both",
     {kNoFives, "1-5 2-4", "0-1 0-3 3-5", 5, 1},
     kUp,
     14,
     kEnd1,
     true},

    // Beside the gaple number. Without rule 3, rule 4 would lay 1-4 for the player's 1-1.
    {"rule 3 lays 3-5 while end 1 shows larangan",
     {"1-1 3-4 4-5 3-6 5-6", "2-5 1-4 3-5", kFiveOnes, 3, 1},
     kUp,
     16,
     kEnd0,
     false},
    {"rule 3 scans upwards whatever the draw",
     {"1-1 3-4 4-5 3-6 5-6", "2-5 1-4 3-5 3-3", kFiveOnes, 3, 1},
     kDown,
     16,
     kEnd0,
     false},
    // Chosen because it fits end 1 while end 0 shows larangan, it carries the end-0 number too.
    {"rule 3 card for end 1 that carries end 0's number goes to end 0",
     {"1-1 3-4 4-5 3-6 5-6", "0-3 2-5 1-4", kFiveOnes, 1, 4},
     kUp,
     16,
     kEnd0,
     false},
    // Twos and fives both five times on the table: larangan is 5, so rule 3 lays 2-6 for end
    // 0's 5; with larangan 2 rule 4 would lay 5-5.
    {"two gaple numbers: the higher one counts",
     {"5-6 2-2 3-4 1-3 0-4", "5-5 2-6", "0-2 1-2 2-3 2-4 2-5 0-5 1-5 3-5 4-5", 5, 6},
     kUp,
     15,
     kEnd1,
     false},

    // The gaple count test with larangan 1 at end 1 and the joining card 1-4.
    // Computer 24 - 5 = 19 against 18: rule 1 lays the double.
    {"rule 1 lays the double at end 0",
     {"3-6 2-5 0-2", "1-4 4-4 5-6", kFiveOnes, 4, 1},
     kUp,
     15,
     kEnd0,
     false},
    {"rule 1 lays the double at end 1 by request",
     {"3-6 2-5 0-2", "1-4 4-4 5-6", kFiveOnes, 1, 4},
     kUp,
     15,
     kEnd1,
     true},
    // 19 against 19 is not greater: rule 1 is off and rule 2 lays 1-4 for the rare 1.
    {"equal sums: no gaple, rule 1 lays nothing",
     {"3-6 2-5 0-3", "1-4 4-4 5-6", kFiveOnes, 4, 1},
     kUp,
     14,
     kEnd0,
     false},
    // The computer holds 1-1 (so larangan is 1) but not 1-4: rule 3 lays 3-4, not rule 1 4-4.
    {"joining card absent: no gaple",
     {"1-4 0-2 2-3", "1-1 3-4 4-4 5-6", kFiveOnes, 4, 1},
     kUp,
     15,
     kEnd0,
     false},
    // Both ends show larangan 1: the joining card is 1-1 itself. 18 - 2 = 16 against 7.
    {"both ends show larangan: the double joins",
     {"0-2 2-3", "1-4 1-1 5-6", kFiveOnes, 1, 1},
     kUp,
     15,
     kEnd0,
     false},
    // A gaple counted (35 - 5 = 30 against 18) and no double fits: only the first fit is left.
    {"gaple: rules 2 to 5 lay nothing, first fit up",
     {"3-6 2-5 0-2", "1-4 6-6 5-6 3-4", kFiveOnes, 4, 1},
     kUp,
     14,
     kEnd0,
     false},
    {"gaple: rules 2 to 5 lay nothing, first fit down",
     {"3-6 2-5 0-2", "1-4 6-6 5-6 3-4", kFiveOnes, 4, 1},
     kDown,
     17,
     kEnd0,
     false},

    // A gaple counted (18 - 5 = 13 against 7): rule 1 does not take 1-1, which fits the end
    // showing larangan, but rule 4's doubles make no gaple test and lay it; first fit upwards
    // would lay 1-4 without a request.
    {"gaple: rule 4 lays the double at end 1 by request",
     {"0-2 2-3", "1-4 1-1 5-6", kFiveOnes, 4, 1},
     kUp,
     15,
     kEnd1,
     true},
    {"gaple: rule 4 lays the double at end 0",
     {"0-2 2-3", "1-4 1-1 5-6", kFiveOnes, 1, 4},
     kUp,
     15,
     kEnd0,
     false},

    // High doubles. First fit upwards would lay 2-2.
    {"rule 4 lays 6-6 at end 0",
     {"0-1 3-5 0-4", "2-2 6-6 3-4", "0-6 0-2", 6, 2},
     kUp,
     15,
     kEnd0,
     false},
    {"rule 4 lays 3-3 at end 1 by request",
     {"0-1 2-4 4-6", "3-3 0-2 1-6", "0-5 0-3", 5, 3},
     kDown,
     14,
     kEnd1,
     true},
    {"rule 4 lays the highest fitting double first",
     {"0-1 3-6 0-4", "2-2 1-3 5-5", "0-5 0-2", 5, 2},
     kUp,
     16,
     kEnd0,
     false},
    {"rule 4 double on both ends goes to end 0",
     {"0-1 3-5 0-2", "4-4 1-2", "0-4 0-6 4-6", 4, 4},
     kUp,
     14,
     kEnd0,
     false},

    // The danger number: the player's 5-5 with 5 open. Rule 5 would lay 0-3 first.
    {"rule 4 lays a card carrying the danger number",
     {"5-5 0-2 0-1 2-4 1-6", "0-3 2-5", kTwoSafeEnds, 5, 3},
     kUp,
     15,
     kEnd0,
     false},
    // With the player's 2-2 too, 2-5 would open 2: it is held back and rule 5 lays 0-3.
    {"rule 4 holds back a card opening the second danger number",
     {"5-5 2-2 0-2 0-1 1-6", "0-3 2-5", kTwoSafeEnds, 5, 3},
     kUp,
     14,
     kEnd1,
     false},
    // 2-5 sets bahaya2 to 2 and is held back; for 4-5 the search stops at the player's laid
    // 2-6 before reaching 4-4, so bahaya2 stays 2 and 4-5 (opening 4) is laid.
    {"bahaya2 kept from an earlier card stops at a laid card",
     {"5-5 *2-6 4-4 2-2", "2-5 4-5", kTwoSafeEnds, 5, 3},
     kUp,
     15,
     kEnd0,
     false},

    // Safe from the player's doubles.
    // Rule 5 takes 2-4 before 3-6, which carries the higher number.
    {"rule 5 lays the first fitting card upwards",
     {"0-1 0-4 4-5 1-5", "2-4 1-6 3-6", "0-3 0-2", 3, 2},
     kDown,
     14,
     kEnd1,
     false},
    {"rule 5 passes over a card opening the player's double",
     {"6-6 0-5 1-5 4-6 0-1 1-4 0-4", "3-6 2-5", "0-3 0-2", 3, 2},
     kUp,
     15,
     kEnd1,
     false},
    // 1-6 finds the player's 6-6; the danger stays for every lower number, so 3-6 and 2-6
    // are never safe and the first fit downwards lays 2-6.
    {"rule 5 danger found for one card holds for the later ones",
     {"6-6 0-5 1-5 4-6 0-1 1-4 0-4", "1-6 3-6 2-6", "0-3 0-2", 3, 2},
     kDown,
     16,
     kEnd1,
     false},
};

class Level2Test : public ::testing::TestWithParam<MoveCase> {};

// Level 2 lays the card of the first of its rules that accepts one, at the end that rule asks.
TEST_P(Level2Test, laysTheCardOfTheFirstRuleThatAcceptsOne)
{
    expectChoice(GetParam(), ComputerLevel::Level2);
}

INSTANTIATE_TEST_SUITE_P(Rules, Level2Test, ::testing::ValuesIn(kLevel2Cases), caseName);

// The worked example: after 1-5 is laid at end 1, end 1 shows the rare number.
TEST(Level2MoveTest, rareNumberEndShowsTheRareNumberAfterTheMove)
{
    GameState state = buildPosition({kNoFives, "2-4 1-5 3-6", "0-3 3-4 0-1", 4, 1});
    const auto choice = chooseComputerMove(state, ComputerLevel::Level2, kUp);
    ASSERT_TRUE(choice.has_value());
    ASSERT_TRUE(layCard(state, choice->slot, choice->end1Requested));
    EXPECT_EQ(state.activeNumber[kEnd1], 5);
    EXPECT_EQ(state.activeNumber[kEnd0], 4);
}

// Level 1 ----------------------------------------------------------------------------------

// 2-5 in slot 16 and 4-6 in slot 23 with 5 and 6 open: the draw alone picks the card.
const Position kTwoFits{"0-1 3-3", ". . 2-5 . . . . . . 4-6", "0-5 0-6", 5, 6};
const std::vector<MoveCase> kLevel1Cases = {
    {"r above one half scans up", kTwoFits, 0.75, 16, kEnd0, false},
    {"r just above one half scans up", kTwoFits, std::nextafter(0.5, 1.0), 16, kEnd0, false},
    {"r at one half scans down", kTwoFits, 0.5, 23, kEnd1, false},
    {"r below one half scans down", kTwoFits, 0.25, 23, kEnd1, false},
    {"r zero scans down", kTwoFits, 0.0, 23, kEnd1, false},
    {"r near one scans up", kTwoFits, std::nextafter(1.0, 0.0), 16, kEnd0, false},
    // The position where level 2 lays 6-6: level 1 reads neither doubles nor the player.
    {"level 1 ignores the level-2 rules",
     {"0-1 3-5 0-4", "2-2 6-6 3-4", "0-6 0-2", 6, 2},
     kUp,
     14,
     kEnd1,
     false},
    // Laid cards and cards that fit nowhere are passed over.
    {"passes over laid and unfitting cards",
     {"0-1", "*5-6 1-2 3-6 2-4", "0-5 0-3", 5, 3},
     kUp,
     16,
     kEnd1,
     false},
};

class Level1Test : public ::testing::TestWithParam<MoveCase> {};

// Level 1 lays the first card that fits, scanning in the direction the move's draw picks.
TEST_P(Level1Test, laysTheFirstFitInTheDrawnDirection)
{
    expectChoice(GetParam(), ComputerLevel::Level1);
}

INSTANTIATE_TEST_SUITE_P(Scans, Level1Test, ::testing::ValuesIn(kLevel1Cases), caseName);

// Both levels -------------------------------------------------------------------------------

constexpr ComputerLevel kBothLevels[] = {ComputerLevel::Level1, ComputerLevel::Level2};

// Over many positions of random games, at both levels and both directions: the chosen card is
// the computer's, in hand, and fits the end it is sent to. The choice reads a const state.
TEST(ComputerMoveTest, alwaysChoosesACardThatCanBeLaid)
{
    std::mt19937_64 rng(7);
    int positions = 0;
    while (positions < 300) {
        const auto position = randomComputerTurn(rng, positions % 20);
        if (!position)
            continue;
        ++positions;
        for (const ComputerLevel level : kBothLevels) {
            for (const double r : {0.2, 0.8}) {
                SCOPED_TRACE(::testing::Message() << "position " << positions << " level "
                                                  << levelNumber(level) << " r " << r);
                const GameState& state = *position;
                const auto choice = chooseComputerMove(state, level, r);
                ASSERT_TRUE(choice.has_value());
                ASSERT_GE(choice->slot, kComputerSlots.first);
                ASSERT_LE(choice->slot, kComputerSlots.last);
                EXPECT_TRUE(state.cards[choice->slot].inHand());
                const int end = endLaid(state, *choice);
                EXPECT_TRUE(state.cards[choice->slot].carries(state.activeNumber[end]));
            }
        }
    }
}

// With no card that fits, neither level invents a move.
TEST(ComputerMoveTest, choosesNothingWhenNoCardFits)
{
    for (const ComputerLevel level : kBothLevels) {
        SCOPED_TRACE(levelNumber(level));
        const GameState state = buildPosition({"2-2", "3-4 *5-6 4-4", "0-5 0-6", 5, 6});
        EXPECT_FALSE(chooseComputerMove(state, level, kUp).has_value());
    }
}

// The player's seat -----------------------------------------------------------------------

// The hands exchanged: each card moves to the other side's slot of the same rank.
GameState exchangeHands(const GameState& state)
{
    GameState exchanged = state;
    for (int slot = 0; slot < kSlotCount; ++slot)
        exchanged.cards[(slot + kHandSize) % kSlotCount] = state.cards[slot];
    exchanged.cardsLeft = {state.cardsLeft.player, state.cardsLeft.computer};
    return exchanged;
}

// Played from the player's seat, every rule position gives the computer's choice: the same
// card, now in the player's slot, at the same end, read from the other hand.
TEST(PlayerSeatMoveTest, makesTheComputersChoiceWithTheHandsExchanged)
{
    for (const auto& [level, cases] : {std::pair{ComputerLevel::Level2, &kLevel2Cases},
                                       std::pair{ComputerLevel::Level1, &kLevel1Cases}}) {
        for (const MoveCase& c : *cases) {
            SCOPED_TRACE(c.name);
            const GameState state = exchangeHands(buildPosition(c.position));
            const auto choice = choosePlayerSeatMove(state, level, c.r);
            ASSERT_TRUE(choice.has_value());
            EXPECT_EQ(choice->slot, c.slot - kHandSize);
            EXPECT_EQ(choice->end1Requested, c.end1Requested);
            EXPECT_EQ(endLaid(state, *choice), c.end);
        }
    }
}

// With none of the player's cards fitting, the player's seat has no move.
TEST(PlayerSeatMoveTest, choosesNothingWhenNoPlayersCardFits)
{
    const GameState state = exchangeHands(buildPosition({"2-2", "3-4 *5-6 4-4", "0-5 0-6", 5, 6}));
    for (const ComputerLevel level : kBothLevels)
        EXPECT_FALSE(choosePlayerSeatMove(state, level, kUp).has_value()) << levelNumber(level);
}

}  // namespace
}  // namespace tilvora::testing

namespace tilvora::testing {
namespace {

// Any arrangement of the 28 cards, each laid or not, with any two open numbers: many more
// gaple numbers and danger doubles than a played game reaches in a few hundred positions.
GameState scatteredPosition(std::mt19937_64& rng)
{
    GameState state;
    std::vector<int> slots(kSlotCount);
    for (int k = 0; k < kSlotCount; ++k)
        slots[k] = k;
    std::shuffle(slots.begin(), slots.end(), rng);
    std::uniform_int_distribution<int> percent(0, 99);
    const int laidPercent = 10 + percent(rng) * 8 / 10;
    int n = 0;
    for (int t = 0; t <= 6; ++t) {
        for (int u = t; u <= 6; ++u) {
            const bool laid = percent(rng) < laidPercent;
            // Either way up: the rules read top and bottom apart.
            const bool flipped = percent(rng) < 50;
            state.cards[slots[n++]] = {flipped ? u : t, flipped ? t : u,
                                       laid ? CardState::OnTable : CardState::InHand, false};
        }
    }
    std::uniform_int_distribution<int> number(0, 6);
    state.activeNumber = {number(rng), number(rng)};
    return state;
}

// The move, asked of bit sets, and the rules read card by card choose the same slot and end, in
// both directions; without a level-2 choice it is level 1's.
TEST(Level2MoveTest, agreesWithTheRulesReadCardByCard)
{
    std::mt19937_64 rng(20261218);
    int gapleCounted = 0;
    int chosenByTheRules = 0;
    for (int k = 0; k < 20000; ++k) {
        const auto played = k % 4 == 0 ? randomComputerTurn(rng, k % 20) : std::nullopt;
        const GameState position = played ? *played : scatteredPosition(rng);
        ComputerAnalysis analysis;
        CountNumbers(position, analysis);
        FindLarangan(position, analysis);
        gapleCounted += HitungGaple(position, analysis) ? 1 : 0;
        for (const double r : {0.2, 0.8}) {
            SCOPED_TRACE(::testing::Message() << "position " << k << " r " << r);
            auto expected = card_by_card::level2(position, 2 * r > 1);
            chosenByTheRules += expected ? 1 : 0;
            if (!expected)
                expected = chooseComputerMove(position, ComputerLevel::Level1, r);
            const auto choice = chooseComputerMove(position, ComputerLevel::Level2, r);
            ASSERT_EQ(choice.has_value(), expected.has_value());
            if (choice) {
                EXPECT_EQ(choice->slot, expected->slot);
                EXPECT_EQ(choice->end1Requested, expected->end1Requested);
            }
        }
    }
    // The positions reach the rules that need the gaple count, and most reach a rule's choice.
    EXPECT_GT(gapleCounted, 100);
    EXPECT_GT(chosenByTheRules, 20000);
}

}  // namespace
}  // namespace tilvora::testing
