// The slots of each number, of the doubles and of each hand, as bit sets.

#include "model/hand_sets.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace tilvora::testing {
namespace {

// The laid 0-0 in every slot but the given ones.
GameState tableWith(std::initializer_list<std::pair<int, Card>> cards)
{
    GameState state;
    for (Card& card : state.cards)
        card = {0, 0, CardState::OnTable, false};
    for (const auto& [slot, card] : cards)
        state.cards[slot] = card;
    return state;
}

TEST(HandSetsTest, splitsTheCardsByNumberHandAndDouble)
{
    const HandSets sets(tableWith({{0, {2, 5, CardState::InHand, false}},
                                   {3, {5, 5, CardState::InHand, false}},
                                   {13, {1, 2, CardState::OnTable, false}},
                                   {14, {6, 2, CardState::InHand, false}},
                                   {27, {4, 6, CardState::InHand, false}}}));

    EXPECT_EQ(sets.carrying(2), slotBit(0) | slotBit(13) | slotBit(14));
    EXPECT_EQ(sets.carrying(2) & sets.inHand(), slotBit(0) | slotBit(14));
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

// A card may be laid when it is in hand and carries either active number; a laid card never
// counts, and each side's query sees its own slots only. Every form of the query agrees: the
// set from the cards, the set from HandSets and whether any card fits.
TEST(FittingSlotsTest, namesTheCardsInHandThatCarryAnActiveNumber)
{
    struct Case {
        const char* name;
        int active0;
        int active1;
        SlotSet player;
        SlotSet computer;
    };
    GameState state = tableWith({{0, {2, 5, CardState::InHand, false}},
                                 {4, {6, 6, CardState::InHand, false}},
                                 {9, {1, 6, CardState::OnTable, false}},
                                 {13, {3, 1, CardState::InHand, false}},
                                 {14, {6, 2, CardState::InHand, false}},
                                 {20, {4, 3, CardState::InHand, false}},
                                 {27, {1, 1, CardState::InHand, false}}});
    const Case cases[] = {
        {"endZeroOnly", 2, 4, slotBit(0), slotBit(14) | slotBit(20)},
        {"endOneOnly", 0, 6, slotBit(4), slotBit(14)},
        {"bothEndsOneNumber", 1, 1, slotBit(13), slotBit(27)},
        {"aCardOfEachEnd", 5, 3, slotBit(0) | slotBit(13), slotBit(20)},
        // The laid 0-0 in every other slot never counts.
        {"nothingInHandFits", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.activeNumber = {c.active0, c.active1};
        EXPECT_EQ(fittingSlots(state, Side::Player), c.player);
        EXPECT_EQ(fittingSlots(state, Side::Computer), c.computer);
        EXPECT_EQ(fittingSlots(state, SlotRange{0, 27}), c.player | c.computer);
        EXPECT_EQ(state.NoMatchingCard(Side::Player), c.player == 0);
        EXPECT_EQ(state.NoMatchingCard(Side::Computer), c.computer == 0);
        const HandSets sets(state);
        for (const auto& [side, fitting] :
             {std::pair{Side::Player, c.player}, std::pair{Side::Computer, c.computer}}) {
            EXPECT_EQ(sets.fitting(side), fitting);
            EXPECT_EQ(anyFits(state, slotsOf(side)), fitting != 0);
        }
    }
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
        EXPECT_EQ(firstSlot(c.set, true), c.lowest) << c.set;
        EXPECT_EQ(firstSlot(c.set, false), c.highest) << c.set;
        EXPECT_EQ(nthSlot(c.set, 0), c.lowest) << c.set;
        EXPECT_EQ(nthSlot(c.set, c.count - 1), c.highest) << c.set;
    }
    EXPECT_EQ(nthSlot(slotBit(5) | slotBit(9) | slotBit(20), 1), 9);
    EXPECT_EQ(nthSlot(kComputerSlotSet, 6), 20);
    EXPECT_EQ(slotCount(0), 0);
    EXPECT_EQ(kPlayerSlotSet & kComputerSlotSet, 0u);
}

}  // namespace
}  // namespace tilvora::testing
