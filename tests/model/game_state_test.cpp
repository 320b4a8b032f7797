// NoMatchingCard, the one query every mover needs, and the banner with its words.

#include "model/game_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace tilvora {
namespace {

// Builds small GameState values by hand and checks the queries on them, with no controller and no
// running game. handOf first marks each card as laid and then fills the player's slots from
// kPlayerSlots.first upwards, so the cards in hand are exactly the listed ones and the computer
// holds none. NoMatchingCard is then asked about that state by slot range and by side. The banner
// rows go through setBanner, which has to keep banner and statusText in step, and the last test
// pins the slot numbers that divide the two hands.
GameState handOf(const std::vector<std::pair<int, int>>& cards, int active0, int active1)
{
    GameState state;
    for (Card& card : state.cards)
        card.cardState = CardState::OnTable;
    int slot = kPlayerSlots.first;
    for (auto [top, bottom] : cards)
        state.cards[slot++] = {top, bottom, CardState::InHand, false};
    state.activeNumber = {active0, active1};
    return state;
}

// expected is the answer of NoMatchingCard, so it is true when the hand has to pass.
struct MatchRow {
    const char* name;
    std::vector<std::pair<int, int>> hand;
    int active0;
    int active1;
    bool expected;
};

class NoMatchingCardTest : public ::testing::TestWithParam<MatchRow> {};

// True means no card in hand carries either active number; false that one does.
TEST_P(NoMatchingCardTest, reportsWhetherAHandCanAnswer)
{
    const MatchRow& row = GetParam();
    const GameState state = handOf(row.hand, row.active0, row.active1);
    EXPECT_EQ(state.NoMatchingCard(kPlayerSlots.first, kPlayerSlots.last), row.expected);
    EXPECT_EQ(state.NoMatchingCard(Side::Player), row.expected);
    EXPECT_TRUE(state.NoMatchingCard(Side::Computer));  // no computer card is in hand
}

// With ends 2 and 6, the 1-6 fits by its second number and the 2-4 by its first, so both rows
// expect false; 1-4 and 5-5 carry neither number and give true. An empty hand also gives true,
// since nothing in it can answer.
INSTANTIATE_TEST_SUITE_P(
    Hands, NoMatchingCardTest,
    ::testing::Values(MatchRow{"emptyHand", {}, 0, 0, true},
                      MatchRow{"bothNumbersMatchCountsOnce", {{3, 3}}, 3, 3, false},
                      MatchRow{"matchesEndOneOnly", {{1, 6}}, 2, 6, false},
                      MatchRow{"topNumberOfEndZero", {{2, 4}}, 2, 6, false},
                      MatchRow{"noNumberMatches", {{1, 4}, {5, 5}}, 2, 6, true},
                      MatchRow{"afterTheOpeningOnlyZeroCardsMatch", {{1, 2}, {0, 5}}, 0, 0, false},
                      MatchRow{"afterTheOpeningWithoutZero", {{1, 2}, {3, 5}}, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NoMatchingCardTest, cardsOnTheTableNeverCount)
{
    GameState state = handOf({{2, 6}}, 2, 6);
    // The 2-6 would fit both ends, 2 and 6, so nothing but its laid state can turn the answer to
    // true.
    state.cards[0].cardState = CardState::OnTable;
    EXPECT_TRUE(state.NoMatchingCard(Side::Player));
}

struct BannerRow {
    const char* name;
    Banner banner;
    bool clickNext;
    const char* words;
};

class BannerTest : public ::testing::TestWithParam<BannerRow> {};

// The banner put up and its words agree; only a turn's banner has a tutorial version, and the
// pass and Gaple banners read the same in the tutorial.
TEST_P(BannerTest, setBannerWritesWhichBannerIsUpAndItsWords)
{
    const BannerRow& row = GetParam();
    GameState state;
    // Another banner goes up first, so the row for Banner::None shows that old words are cleared
    // and not merely that none were written.
    state.setBanner(Banner::YouPass, false);
    state.setBanner(row.banner, row.clickNext);
    EXPECT_EQ(state.banner, row.banner);
    EXPECT_EQ(state.statusText, row.words);
}

INSTANTIATE_TEST_SUITE_P(
    Banners, BannerTest,
    ::testing::Values(BannerRow{"yourTurn", Banner::YourTurn, false, "Your Turn"},
                      BannerRow{"yourTurnInTheTutorial", Banner::YourTurn, true,
                                "Your Turn. Click Next"},
                      BannerRow{"computersTurn", Banner::ComputersTurn, false, "Computer's Turn"},
                      BannerRow{"computersTurnInTheTutorial", Banner::ComputersTurn, true,
                                "Computer's Turn. Click Next"},
                      BannerRow{"computerPasses", Banner::ComputerPasses, true, "Computer Passes!"},
                      BannerRow{"youPass", Banner::YouPass, true, "You Pass!"},
                      BannerRow{"computersTurnAgain", Banner::ComputersTurnAgain, false,
                                "Computer's turn again. Wait!"},
                      BannerRow{"computersTurnAgainInTheTutorial", Banner::ComputersTurnAgain, true,
                                "Computer's turn. Click Next"},
                      BannerRow{"gapleChoice", Banner::GapleChoice, true, "'Gaple!'   Choose One"},
                      BannerRow{"none", Banner::None, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Slots 13 and 14 are checked as the last of one hand and the first of the other. A SlotRange
// includes its last slot, so a loop over one has to run up to and including last.
TEST(SlotQueries, ownerAndRangesSplitTheSlotsAtFourteen)
{
    EXPECT_EQ(ownerOf(0), Side::Player);
    EXPECT_EQ(ownerOf(13), Side::Player);
    EXPECT_EQ(ownerOf(14), Side::Computer);
    EXPECT_EQ(ownerOf(27), Side::Computer);
    EXPECT_EQ(slotsOf(Side::Computer).first, 14);
    EXPECT_EQ(slotsOf(Side::Player).last, 13);
}

}  // namespace
}  // namespace tilvora
