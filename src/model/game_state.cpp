#include "model/game_state.h"

#include "model/texts.h"

namespace tilvora {

void GameState::setBanner(Banner shown, bool clickNext)
{
    banner = shown;
    statusText = texts::bannerText(shown, clickNext);
}

bool GameState::NoMatchingCard(int from, int to) const
{
    // Every card is looked at, without an early return: which cards fit follows no pattern,
    // so a branch per card (or one to leave the loop) would mostly be mispredicted.
    const unsigned ends = (1u << activeNumber[kEnd0]) | (1u << activeNumber[kEnd1]);
    unsigned matching = 0;
    for (int slot = from; slot <= to; ++slot) {
        const Card& card = cards[slot];
        const unsigned held = 0u - static_cast<unsigned>(card.inHand());
        matching |= ((1u << card.topNumber) | (1u << card.bottomNumber)) & held;
    }
    return (matching & ends) == 0;
}

bool GameState::NoMatchingCard(Side side) const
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
