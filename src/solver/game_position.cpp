/*
 * Translates between the game's slots and the solver's card sets: handsOf folds the cards still in
 * hand into one set per side, solverPosition adds the ends and the turn, and slotHolding leads
 * from a card back to its slot.
 */
#include "solver/game_position.h"

namespace tilvora {

namespace {

int cardIn(const Card& card)
{
    // Either order of the numbers gives the same index: 5-2 and 2-5 are both 13 + 3 = 16.
    return cardIndex(card.topNumber, card.bottomNumber);
}

}  // namespace

PerSide<CardSet> handsOf(const std::array<Card, kSlotCount>& cards)
{
    PerSide<CardSet> hands{};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (cards[slot].inHand())
            hands[ownerOf(slot)] |= cardBit(cardIn(cards[slot]));
    }
    return hands;
}

SolverPosition solverPosition(const GameState& state, Side toMove)
{
    SolverPosition position;
    position.hands = handsOf(state.cards);
    position.activeNumber = {state.activeNumber[kEnd0], state.activeNumber[kEnd1]};
    position.toMove = toMove;
    return position;
}

int slotHolding(const GameState& state, int card)
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (state.cards[slot].inHand() && cardIn(state.cards[slot]) == card)
            return slot;
    }
    return -1;
}

}  // namespace tilvora
