// The slots of each number, of the doubles and of each hand, as bit sets.

#include "model/hand_sets.h"

#include <gtest/gtest.h>

namespace tilvora::testing {
namespace {

GameState allDoublesLaid()
{
    GameState state;
    for (Card& card : state.cards)
        card = {0, 0, CardState::OnTable, false};
    return state;
}

TEST(HandSetsTest, splitsTheCardsByNumberHandAndDouble)
{
    GameState state = allDoublesLaid();
    state.cards[0] = {2, 5, CardState::InHand, false};
    state.cards[3] = {5, 5, CardState::InHand, false};
    state.cards[13] = {1, 2, CardState::OnTable, false};
    state.cards[14] = {6, 2, CardState::InHand, false};
    state.cards[27] = {4, 6, CardState::InHand, false};
    const HandSets sets(state);

    EXPECT_EQ(sets.carrying(2), slotBit(0) | slotBit(13) | slotBit(14));
    EXPECT_EQ(sets.inHandCarrying(2), slotBit(0) | slotBit(14));
    EXPECT_EQ(sets.carrying(5), slotBit(0) | slotBit(3));
    EXPECT_EQ(sets.carrying(6), slotBit(14) | slotBit(27));
    EXPECT_EQ(sets.carrying(3), 0u);
    EXPECT_EQ(sets.carrying(kNone), 0u);
    EXPECT_EQ(sets.inHand(Side::Player), slotBit(0) | slotBit(3));
    EXPECT_EQ(sets.inHand(Side::Computer), slotBit(14) | slotBit(27));
    // Every other slot holds the laid 0-0, a double like 5-5 in hand.
    const SlotSet notDoubles = slotBit(0) | slotBit(13) | slotBit(14) | slotBit(27);
    EXPECT_EQ(sets.doubles(), (kPlayerSlotSet | kComputerSlotSet) & ~notDoubles);
}

TEST(HandSetsTest, slotSetsCountAndBoundTheirSlots)
{
    struct Case {
        SlotSet set;
        int count;
        int lowest;
        int highest;
    };
    const Case cases[] = {
        {slotBit(0), 1, 0, 0},
        {slotBit(27), 1, 27, 27},
        {kPlayerSlotSet, 14, 0, 13},
        {kComputerSlotSet, 14, 14, 27},
        {kPlayerSlotSet | kComputerSlotSet, 28, 0, 27},
        {slotBit(5) | slotBit(9) | slotBit(20), 3, 5, 20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(slotCount(c.set), c.count) << c.set;
        EXPECT_EQ(lowestSlot(c.set), c.lowest) << c.set;
        EXPECT_EQ(highestSlot(c.set), c.highest) << c.set;
    }
    EXPECT_EQ(slotCount(0), 0);
    EXPECT_EQ(kPlayerSlotSet & kComputerSlotSet, 0u);
}

}  // namespace
}  // namespace tilvora::testing
