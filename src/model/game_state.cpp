/*
 * Answers questions about a hand by scanning its slots afresh; the stored cardsLeft and handSum
 * are neither read nor updated here.
 */
#include "model/game_state.h"

#include "model/hand_sets.h"
#include "model/texts.h"

namespace tilvora {

void GameState::setBanner(Banner shown, bool clickNext)
{
    banner = shown;
    statusText = texts::bannerText(shown, clickNext);
}

bool GameState::NoMatchingCard(int from, int to) const
{
    // Laid cards never fit, so an empty hand gives true.
    return !anyFits(*this, SlotRange{from, to});
}

bool GameState::NoMatchingCard(Side side) const
{
    const SlotRange range = slotsOf(side);
    return NoMatchingCard(range.first, range.last);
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
        // With 3-4 and 0-5 in hand the sum is 12; laid cards add nothing.
        if (card.inHand())
            sum += card.topNumber + card.bottomNumber;
    }
    return sum;
}

}  // namespace tilvora
