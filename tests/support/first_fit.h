#pragma once

// The first-fit player's choices, shared by every test that plays a game through.

#include "model/game_state.h"
#include "model/hand_sets.h"

#include <optional>

namespace tilvora::testing {

// The first card of the player's hand that fits an end.
inline std::optional<int> firstFittingSlot(const GameState& state)
{
    const SlotSet fitting = fittingSlots(state, Side::Player);
    if (fitting == 0)
        return std::nullopt;
    return lowestSlot(fitting);
}

// Whether the card in slot is in hand and fits an end.
inline bool fitsTheLine(const GameState& state, int slot)
{
    return (fittingSlots(state, ownerOf(slot)) & slotBit(slot)) != 0;
}

// A card of the player's hand that would make both ends show the same number.
inline std::optional<int> gapleSlot(const GameState& state)
{
    const int a = state.activeNumber[kEnd0];
    const int b = state.activeNumber[kEnd1];
    for (int slot = kPlayerSlots.first; slot <= kPlayerSlots.last; ++slot) {
        const Card& card = state.cards[slot];
        if (card.inHand() && !card.isDouble()
            && ((card.topNumber == a && card.bottomNumber == b)
                || (card.topNumber == b && card.bottomNumber == a)))
            return slot;
    }
    return std::nullopt;
}

}  // namespace tilvora::testing
