#pragma once

// The cards of the table as bit sets over the slots: which slots carry each number, which hold
// a double, which are still in hand. A level-2 move asks many questions of the same cards, and
// each becomes an AND of two words instead of a loop with a branch per card.

#include "model/game_state.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

namespace tilvora {

// A set of slots, bit s for slot s.
using SlotSet = std::uint32_t;

constexpr SlotSet slotBit(int slot)
{
    return SlotSet{1} << slot;
}

constexpr SlotSet slotSetOf(SlotRange range)
{
    return ((SlotSet{1} << (range.last + 1)) - 1) & ~((SlotSet{1} << range.first) - 1);
}

inline constexpr SlotSet kPlayerSlotSet = slotSetOf(kPlayerSlots);
inline constexpr SlotSet kComputerSlotSet = slotSetOf(kComputerSlots);

constexpr SlotSet slotSetOf(Side side)
{
    return side == Side::Player ? kPlayerSlotSet : kComputerSlotSet;
}

// The lowest and the highest slot of a set that is not empty.
inline int lowestSlot(SlotSet set)
{
    assert(set != 0);
    return std::countr_zero(set);
}
inline int highestSlot(SlotSet set)
{
    assert(set != 0);
    return 31 - std::countl_zero(set);
}

// The first slot of a set that is not empty, scanning upwards or downwards.
inline int firstSlot(SlotSet set, bool upwards)
{
    return upwards ? lowestSlot(set) : highestSlot(set);
}

// The slot of a set with n of the set's slots below it; n is less than the set's count.
inline int nthSlot(SlotSet set, int n)
{
    assert(n >= 0);
    for (; n > 0; --n)
        set &= set - 1;
    return lowestSlot(set);
}

// Counted by halves of ever wider fields: without a popcount instruction in the baseline
// x86-64 set, std::popcount is a library call.
constexpr int slotCount(SlotSet set)
{
    set = set - ((set >> 1) & 0x55555555u);
    set = (set & 0x33333333u) + ((set >> 2) & 0x33333333u);
    set = (set + (set >> 4)) & 0x0f0f0f0fu;
    return static_cast<int>((set * 0x01010101u) >> 24);
}

// ---- Which cards fit the line --------------------------------------------------------------
// A card fits when it is in hand and carries a number an end of the line shows: only such a
// card may be laid. The questions below all ask this one rule. Which cards fit follows no
// pattern, so each looks at every card without a branch.

// The numbers a card carries, or that the two ends show, bit n for number n.
inline unsigned numbersOf(const Card& card)
{
    return (1u << card.topNumber) | (1u << card.bottomNumber);
}
inline unsigned endNumbers(const GameState& state)
{
    return (1u << state.activeNumber[kEnd0]) | (1u << state.activeNumber[kEnd1]);
}

// The slots of `range` whose card fits.
inline SlotSet fittingSlots(const GameState& state, SlotRange range)
{
    const unsigned ends = endNumbers(state);
    SlotSet fitting = 0;
    for (int slot = range.first; slot <= range.last; ++slot) {
        const Card& card = state.cards[slot];
        const bool fits = card.inHand() & ((numbersOf(card) & ends) != 0);
        fitting |= static_cast<SlotSet>(fits) << slot;
    }
    return fitting;
}

inline SlotSet fittingSlots(const GameState& state, Side side)
{
    return fittingSlots(state, slotsOf(side));
}

// Whether any card of `range` fits: the numbers held there, gathered, meet the ends' numbers
// in one test rather than one a card.
inline bool anyFits(const GameState& state, SlotRange range)
{
    unsigned held = 0;
    for (int slot = range.first; slot <= range.last; ++slot) {
        const Card& card = state.cards[slot];
        held |= numbersOf(card) & (0u - static_cast<unsigned>(card.inHand()));
    }
    return (held & endNumbers(state)) != 0;
}

class HandSets {
public:
    explicit HandSets(const GameState& state)
    {
        // One pass without a branch on the cards: which are in hand follows no pattern.
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const Card& card = state.cards[slot];
            assert(card.topNumber >= 0 && card.topNumber < kNone);
            assert(card.bottomNumber >= 0 && card.bottomNumber < kNone);
            const SlotSet bit = slotBit(slot);
            m_carrying[card.topNumber] |= bit;
            m_carrying[card.bottomNumber] |= bit;
            // Shifted flags, not choices: a compiler may turn `? bit : 0` into a branch.
            m_doubles |= static_cast<SlotSet>(card.isDouble()) << slot;
            m_inHand |= static_cast<SlotSet>(card.inHand()) << slot;
        }
        m_carryingAnEnd =
            m_carrying[state.activeNumber[kEnd0]] | m_carrying[state.activeNumber[kEnd1]];
    }

    // The slots whose card carries n, in hand or laid; kNone gives the empty set.
    SlotSet carrying(int number) const { return m_carrying[number]; }
    // The slots whose card is a double, in hand or laid.
    SlotSet doubles() const { return m_doubles; }
    SlotSet inHand() const { return m_inHand; }
    SlotSet inHand(Side side) const { return m_inHand & slotSetOf(side); }
    // fittingSlots(state, side), from the sets: a move that holds them asks it in two ANDs.
    SlotSet fitting(Side side) const { return m_carryingAnEnd & inHand(side); }

private:
    std::array<SlotSet, kNone + 1> m_carrying{};  // [kNone] stays empty
    SlotSet m_doubles = 0;
    SlotSet m_inHand = 0;
    SlotSet m_carryingAnEnd = 0;  // the slots whose card carries a number an end shows
};

}  // namespace tilvora
