#include "model/game_state.h"

namespace tilvora {

int GameState::NoMatchingCard(int from, int to) const
{
    // One test per card, on its numbers as bits: the four comparisons of fits() and the one
    // on the hand would each be a branch, and which cards fit follows no pattern.
    const unsigned ends = (1u << activeNumber[kEnd0]) | (1u << activeNumber[kEnd1]);
    for (int slot = from; slot <= to; ++slot) {
        const Card& card = cards[slot];
        const unsigned numbers = (1u << card.topNumber) | (1u << card.bottomNumber);
        if (((numbers & ends) != 0) & card.inHand())
            return 0;
    }
    return 1;
}

int GameState::NoMatchingCard(Side side) const
{
    const SlotRange range = slotsOf(side);
    return NoMatchingCard(range.first, range.last);
}

bool GameState::fits(int slot) const
{
    const Card& card = cards[slot];
    return card.carries(activeNumber[kEnd0]) || card.carries(activeNumber[kEnd1]);
}

int GameState::cardsInHand(Side side) const
{
    const SlotRange range = slotsOf(side);
    int count = 0;
    for (int slot = range.first; slot <= range.last; ++slot)
        count += cards[slot].inHand() ? 1 : 0;
    return count;
}

int GameState::sumInHand(Side side) const
{
    const SlotRange range = slotsOf(side);
    int sum = 0;
    for (int slot = range.first; slot <= range.last; ++slot) {
        const Card& card = cards[slot];
        if (card.inHand())
            sum += card.topNumber + card.bottomNumber;
    }
    return sum;
}

}  // namespace tilvora
