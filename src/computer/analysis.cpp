#include "computer/analysis.h"

namespace tilvora {

namespace {

// One pick of PickRareNumbers; `skip` is the number the first pick chose (kNone for none).
// The lowest count wins and a tie goes to the lower number, so the smallest count * 8 + n
// names the pick; a count of seven (every card of n in the player's hand) is never picked.
int rarestNumber(const ComputerAnalysis& analysis, int skip)
{
    constexpr int kNever = kNone * 8;
    int best = kNever;
    for (int n = 0; n < ComputerAnalysis::kNumberCount; ++n) {
        const int key = n == skip ? kNever : analysis.playerNumberCount[n] * 8 + n;
        best = key < best ? key : best;
    }
    return best >= kNever ? kNone : best % 8;
}

}  // namespace

// The counts and searches below are set operations on HandSets: which cards are in hand follows
// no pattern a processor could predict, and these run on every level-2 move.
PlayerDoubles playerDoubles(const HandSets& sets)
{
    const SlotSet doubles = sets.doubles() & sets.inHand(Side::Player);
    PlayerDoubles held{};
    for (int n = 0; n < ComputerAnalysis::kNumberCount; ++n)
        held[n] = (doubles & sets.carrying(n)) != 0;
    return held;
}

void CountNumbers(const HandSets& sets, ComputerAnalysis& analysis)
{
    const SlotSet playerHand = sets.inHand(Side::Player);
    const SlotSet laidNonDoubles = ~sets.inHand() & ~sets.doubles();
    for (int n = 0; n < ComputerAnalysis::kNumberCount; ++n) {
        analysis.playerNumberCount[n] = slotCount(sets.carrying(n) & playerHand);
        analysis.tableNumberCount[n] = slotCount(sets.carrying(n) & laidNonDoubles);
    }
}

void PickRareNumbers(ComputerAnalysis& analysis)
{
    analysis.rareNumber[0] = rarestNumber(analysis, kNone);
    analysis.rareNumber[1] = rarestNumber(analysis, analysis.rareNumber[0]);
}

void FindLarangan(const HandSets& sets, ComputerAnalysis& analysis)
{
    analysis.larangan = kNone;
    const SlotSet computerHand = sets.inHand(Side::Computer);
    for (int n = ComputerAnalysis::kNumberCount - 1; n >= 0; --n) {
        if (analysis.tableNumberCount[n] == 5 && (sets.carrying(n) & computerHand) != 0) {
            analysis.larangan = n;
            return;
        }
    }
}

bool HitungGaple(const GameState& state, const HandSets& sets, const ComputerAnalysis& analysis)
{
    const int a0 = state.activeNumber[kEnd0];
    const int a1 = state.activeNumber[kEnd1];
    if (analysis.larangan != a0 && analysis.larangan != a1)
        return false;

    // The card joining a0 and a1 carries both; when they are one number, it is that double.
    SlotSet joining = sets.inHand(Side::Computer) & sets.carrying(a0) & sets.carrying(a1);
    if (a0 == a1)
        joining &= sets.doubles();
    if (joining == 0)
        return false;
    const Card& card = state.cards[lowestSlot(joining)];
    const int computerSum = state.sumInHand(Side::Computer) - card.topNumber - card.bottomNumber;
    return computerSum > state.sumInHand(Side::Player);
}

void DangerFromActiveDouble(const GameState& state, ComputerAnalysis& analysis, int v,
                            const PlayerDoubles& doubles)
{
    const bool active = v == state.activeNumber[kEnd0] || v == state.activeNumber[kEnd1];
    if (active && doubles[v])
        analysis.bahaya = v;
}

void SecondDanger(const GameState& state, ComputerAnalysis& analysis, int slot)
{
    const Card& weighed = state.cards[slot];
    for (int p = kPlayerSlots.first; p <= kPlayerSlots.last; ++p) {
        const Card& card = state.cards[p];
        if (card.inHand() && card.isDouble() && weighed.carries(card.topNumber)
            && card.topNumber != analysis.bahaya)
            analysis.bahaya2 = card.topNumber;
        // Deliberately reads the top number of a laid card too: the stop is on the slot, not
        // on the player's hand.
        if (analysis.bahaya2 == card.topNumber)
            break;
    }
}

}  // namespace tilvora
