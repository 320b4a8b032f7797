// NoMatchingCard, the one query every mover needs.

#include "model/game_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace tilvora {
namespace {

GameState handOf(const std::vector<std::pair<int, int>>& cards, int active0, int active1)
{
    GameState state;
    for (Card& card : state.cards)
        card.cardState = kOnTable;
    int slot = kPlayerSlots.first;
    for (auto [top, bottom] : cards)
        state.cards[slot++] = {top, bottom, kInHand, false};
    state.activeNumber = {active0, active1};
    return state;
}

struct MatchRow {
    const char* name;
    std::vector<std::pair<int, int>> hand;
    int active0;
    int active1;
    int expected;
};

class NoMatchingCardTest : public ::testing::TestWithParam<MatchRow> {};

// 1 means no card in hand carries either active number; 0 that one does.
TEST_P(NoMatchingCardTest, reportsWhetherAHandCanAnswer)
{
    const MatchRow& row = GetParam();
    const GameState state = handOf(row.hand, row.active0, row.active1);
    EXPECT_EQ(state.NoMatchingCard(kPlayerSlots.first, kPlayerSlots.last), row.expected);
    EXPECT_EQ(state.NoMatchingCard(Side::Player), row.expected);
    EXPECT_EQ(state.NoMatchingCard(Side::Computer), 1);  // no computer card is in hand
}

INSTANTIATE_TEST_SUITE_P(
    Hands, NoMatchingCardTest,
    ::testing::Values(MatchRow{"emptyHand", {}, 0, 0, 1},
                      MatchRow{"bothNumbersMatchCountsOnce", {{3, 3}}, 3, 3, 0},
                      MatchRow{"matchesEndOneOnly", {{1, 6}}, 2, 6, 0},
                      MatchRow{"topNumberOfEndZero", {{2, 4}}, 2, 6, 0},
                      MatchRow{"noNumberMatches", {{1, 4}, {5, 5}}, 2, 6, 1},
                      MatchRow{"afterTheOpeningOnlyZeroCardsMatch", {{1, 2}, {0, 5}}, 0, 0, 0},
                      MatchRow{"afterTheOpeningWithoutZero", {{1, 2}, {3, 5}}, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NoMatchingCardTest, cardsOnTheTableNeverCount)
{
    GameState state = handOf({{2, 6}}, 2, 6);
    state.cards[0].cardState = kOnTable;
    EXPECT_EQ(state.NoMatchingCard(Side::Player), 1);
}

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
