// Where a laid card goes: the arm table, turning, the active numbers, stacking, the request
// flags, the connectors and the glide.

#include "model/layout.h"
#include "table/placement.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tilvora {
namespace {

struct ArmRow {
    int end;
    int n;
    int column;
    int position;
    bool upward;
    int connector;  // -1: none
    TwipPoint connectorPlace;
};

class ArmTable : public ::testing::TestWithParam<ArmRow> {};

// Every column of both arms, with the corners where the line turns.
TEST_P(ArmTable, armPlaceFollowsTheSnakeOfColumns)
{
    const ArmRow row = GetParam();
    const ArmPlace place = armPlace(row.end, row.n);
    EXPECT_EQ(place.column, row.column);
    EXPECT_EQ(place.position, row.position);
    EXPECT_EQ(place.upward, row.upward);
    EXPECT_EQ(place.connector.value_or(-1), row.connector);
    if (place.connector) {
        EXPECT_EQ(place.connectorPlace, row.connectorPlace);
    }
}

INSTANTIATE_TEST_SUITE_P(BothEnds, ArmTable,
                         ::testing::Values(ArmRow{kEnd0, 1, 0, 7, true, -1, {}},
                                           ArmRow{kEnd0, 7, 0, 13, true, -1, {}},
                                           ArmRow{kEnd0, 8, 1, 13, false, 0, {7320, 2280}},
                                           ArmRow{kEnd0, 21, 1, 0, false, -1, {}},
                                           ArmRow{kEnd0, 22, 2, 0, true, 1, {8280, 8160}},
                                           ArmRow{kEnd0, 23, 2, 1, true, -1, {}},
                                           ArmRow{kEnd1, 1, 0, 5, false, -1, {}},
                                           ArmRow{kEnd1, 6, 0, 0, false, -1, {}},
                                           ArmRow{kEnd1, 7, -1, 0, true, 1, {6360, 8160}},
                                           ArmRow{kEnd1, 20, -1, 13, true, -1, {}},
                                           ArmRow{kEnd1, 21, -2, 13, false, 0, {5400, 2280}},
                                           ArmRow{kEnd1, 22, -2, 12, false, -1, {}}));

class CocokTest : public ::testing::Test {
protected:
    GameState state;
    WindowModel model;

    void SetUp() override
    {
        model.stacking.resize(kSlotCount);
        std::iota(model.stacking.begin(), model.stacking.end(), 0);
        state.cards[20] = {0, 0, CardState::OnTable, false};  // the opening card
        state.endCardSlot = {20, 20};
        model.cards[20].place = layout::tablePlace(0, 6);
    }

    // Lays a card from slot 3 and returns the placement.
    Placement lay(int top, int bottom, int slot = 3, bool end1Requested = false)
    {
        state.cards[slot] = {top, bottom, CardState::InHand, false};
        model.cards[slot].place = layout::handPlace(slot);
        return Cocok(state, model, slot, end1Requested);
    }
};

// The worked example: 0-4 after the opening is turned to 4 over 0 and opens a 4 at end 0.
TEST_F(CocokTest, firstCardAtEndZeroIsTurnedSoItsMatchingNumberTouchesTheLine)
{
    const Placement placement = lay(0, 4);
    ASSERT_TRUE(placement.laid);
    EXPECT_EQ(placement.to, (TwipPoint{6840, 4560}));
    EXPECT_EQ(model.cards[3].place, placement.to);
    EXPECT_EQ(placement.from, layout::handPlace(3));
    EXPECT_EQ(state.cards[3].topNumber, 4);
    EXPECT_EQ(state.cards[3].bottomNumber, 0);
    EXPECT_EQ(state.activeNumber[kEnd0], 4);
    EXPECT_EQ(state.activeNumber[kEnd1], 0);
    EXPECT_EQ(state.armLength[kEnd0], 1);
    EXPECT_EQ(state.endCardSlot[kEnd0], 3);
    EXPECT_EQ(state.cards[3].cardState, CardState::OnTable);
    EXPECT_TRUE(state.cardWasLaid);
    EXPECT_EQ(model.stacking.back(), 3);  // an upward arm stacks in front
}

struct TurnRow {
    int armBefore;  // cards already on end 0
    int top;        // shown afterwards
    int bottom;
    bool inFront;
};

class TurningAtEndZero : public CocokTest, public ::testing::WithParamInterface<TurnRow> {};

// 3-5 laid on an open 3: 5 over 3 in the climbing centre column, 3 over 5 once the arm
// descends column +1; either way the end then shows 5.
TEST_P(TurningAtEndZero, cardIsTurnedByTheDirectionOfItsColumn)
{
    const TurnRow row = GetParam();
    state.armLength[kEnd0] = row.armBefore;
    state.activeNumber = {3, 0};
    lay(3, 5);
    EXPECT_EQ(state.cards[3].topNumber, row.top);
    EXPECT_EQ(state.cards[3].bottomNumber, row.bottom);
    EXPECT_EQ(state.activeNumber[kEnd0], 5);
    EXPECT_EQ(row.inFront ? model.stacking.back() : model.stacking.front(), 3);
}

INSTANTIATE_TEST_SUITE_P(Columns, TurningAtEndZero,
                         ::testing::Values(TurnRow{1, 5, 3, true}, TurnRow{6, 5, 3, true},
                                           TurnRow{7, 3, 5, false}, TurnRow{20, 3, 5, false},
                                           TurnRow{21, 5, 3, true}));

TEST_F(CocokTest, endOneDescendsTheCentreColumnWithTheMatchingNumberOnTop)
{
    state.activeNumber = {2, 6};
    const Placement placement = lay(1, 6);
    EXPECT_EQ(state.endCardSlot[kEnd1], 3);
    EXPECT_EQ(placement.to, (TwipPoint{6840, 5520}));
    EXPECT_EQ(state.cards[3].topNumber, 6);
    EXPECT_EQ(state.activeNumber[kEnd1], 1);
    EXPECT_EQ(model.stacking.front(), 3);  // behind: a downward arm
}

TEST_F(CocokTest, cornersMoveTheirConnectorOntoTheTable)
{
    state.armLength = {7, 6};
    state.activeNumber = {2, 4};
    lay(2, 3, 3);
    EXPECT_EQ(model.connectors[0], (TwipPoint{7320, 2280}));
    EXPECT_EQ(model.cards[3].place, (TwipPoint{7800, 1680}));
    lay(4, 5, 4);
    EXPECT_EQ(model.connectors[1], (TwipPoint{6360, 8160}));
    EXPECT_EQ(model.cards[4].place, (TwipPoint{5880, 7920}));
}

// A card fitting both ends goes to end 0 unless end 1 is asked for; asked for, a card that
// fits only end 0 is refused and nothing changes. The request goes with its card alone.
TEST_F(CocokTest, endOneRequestSteersItsCardAndRefusesCardsThatFitOnlyEndZero)
{
    state.activeNumber = {2, 5};
    lay(2, 5);
    EXPECT_EQ(state.endCardSlot[kEnd0], 3);
    EXPECT_TRUE(state.cardWasLaid);

    state.activeNumber = {2, 5};
    lay(5, 2, 4, true);
    EXPECT_EQ(state.endCardSlot[kEnd1], 4);

    state.activeNumber = {2, 5};
    const GameState before = state;
    const Placement refused = lay(2, 6, 5, true);
    EXPECT_FALSE(refused.laid);
    EXPECT_FALSE(state.cardWasLaid);
    EXPECT_EQ(state.cards[5].cardState, CardState::InHand);
    EXPECT_EQ(state.armLength, before.armLength);
    EXPECT_EQ(state.activeNumber, before.activeNumber);

    state.activeNumber = {2, 6};
    lay(2, 6, 6, true);
    EXPECT_EQ(state.endCardSlot[kEnd1], 6);
    ASSERT_EQ(state.activeNumber, (std::array<int, 2>{2, 2}));
    lay(2, 1, 7);
    EXPECT_EQ(state.endCardSlot[kEnd0], 7);
}

TEST_F(CocokTest, doubleKeepsItsNumbersAndTheEndKeepsItsNumber)
{
    state.activeNumber = {4, 0};
    state.armLength[kEnd0] = 1;
    lay(4, 4);
    EXPECT_EQ(state.cards[3].topNumber, 4);
    EXPECT_EQ(state.activeNumber[kEnd0], 4);
}

TEST_F(CocokTest, layingClearsRedMarksOnTheCardAndThePreviousEndCard)
{
    model.cards[20].topColour = Colour::Red;
    model.cards[3].bottomColour = Colour::Red;
    lay(0, 4);
    EXPECT_EQ(model.cards[20].topColour, Colour::Green);
    EXPECT_EQ(model.cards[3].bottomColour, Colour::Green);
}

struct GlideRow {
    TwipPoint from;
    TwipPoint to;
    std::size_t points;
};

class GlidePath : public ::testing::TestWithParam<GlideRow> {};

// About a fifth of the horizontal distance a step, first at the start, never past the end;
// under 5 twips there is no glide at all.
TEST_P(GlidePath, glideStepsAlongTheLineTowardsThePlace)
{
    const GlideRow row = GetParam();
    const auto path = glidePath(row.from, row.to);
    ASSERT_EQ(path.size(), row.points);
    if (path.empty())
        return;
    EXPECT_EQ(path.front(), row.from);
    const bool rightwards = row.to.left > row.from.left;
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_EQ(path[i].left > path[i - 1].left, rightwards);
        EXPECT_EQ(rightwards ? path[i].left <= row.to.left : path[i].left >= row.to.left, true);
        // On the straight line from the start towards the place.
        const double expected = row.from.top
                                + double(path[i].left - row.from.left) * (row.to.top - row.from.top)
                                      / (row.to.left - row.from.left);
        EXPECT_NEAR(path[i].top, expected, 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Distances, GlidePath,
    ::testing::Values(GlideRow{{3360, 9400}, {6840, 4560}, 6},  // 3480 = 5 x 696
                      GlideRow{{3360, 9400}, {6841, 4560}, 6},
                      GlideRow{{10560, 240}, {6840, 5040}, 6},  // leftwards, 3720 = 5 x 744
                      GlideRow{{10560, 240}, {6839, 5040}, 5},
                      GlideRow{{8760, 9400}, {8760, 7920}, 0},  // straight down: skipped
                      GlideRow{{8756, 240}, {8760, 7920}, 0},   // 4 twips: skipped
                      GlideRow{{8755, 240}, {8760, 7920}, 6}));

}  // namespace
}  // namespace tilvora
