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

// Counted by halves of ever wider fields: without a popcount instruction in the baseline
// x86-64 set, std::popcount is a library call.
constexpr int slotCount(SlotSet set)
{
    set = set - ((set >> 1) & 0x55555555u);
    set = (set & 0x33333333u) + ((set >> 2) & 0x33333333u);
    set = (set + (set >> 4)) & 0x0f0f0f0fu;
    return static_cast<int>((set * 0x01010101u) >> 24);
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
    }

    // The slots whose card carries n, in hand or laid; kNone gives the empty set.
    SlotSet carrying(int number) const { return m_carrying[number]; }
    // The slots in hand whose card carries n.
    SlotSet inHandCarrying(int number) const { return m_carrying[number] & m_inHand; }
    // The slots whose card is a double, in hand or laid.
    SlotSet doubles() const { return m_doubles; }
    SlotSet inHand() const { return m_inHand; }
    SlotSet inHand(Side side) const { return m_inHand & slotSetOf(side); }

private:
    std::array<SlotSet, kNone + 1> m_carrying{};  // [kNone] stays empty
    SlotSet m_doubles = 0;
    SlotSet m_inHand = 0;
};

}  // namespace tilvora
