#include "computer/analysis.h"

namespace tilvora {

namespace {

// One pick of PickRareNumbers; `skip` is the number the first pick chose (kNone for none).
int rarestNumber(const ComputerAnalysis& analysis, int skip)
{
    int bound = kNone;
    int candidate = kNone;
    for (int n = 0; n < ComputerAnalysis::kNumberCount; ++n) {
        if (n == skip)
            continue;
        if (analysis.playerNumberCount[n] < bound) {
            candidate = n;
            bound = analysis.playerNumberCount[n];
        }
    }
    return candidate;
}

}  // namespace

// The scans below add flags instead of branching on them (& rather than &&): which cards are
// in hand follows no pattern a processor could predict, and these counts run on every
// level-2 move.
PlayerDoubles playerDoubles(const GameState& state)
{
    PlayerDoubles doubles{};
    for (int slot = kPlayerSlots.first; slot <= kPlayerSlots.last; ++slot) {
        const Card& card = state.cards[slot];
        doubles[card.topNumber] |= card.inHand() & card.isDouble();
    }
    return doubles;
}

void CountNumbers(const GameState& state, ComputerAnalysis& analysis)
{
    analysis.playerNumberCount.fill(0);
    analysis.tableNumberCount.fill(0);

    for (int slot = kPlayerSlots.first; slot <= kPlayerSlots.last; ++slot) {
        const Card& card = state.cards[slot];
        const int held = card.inHand() ? 1 : 0;
        analysis.playerNumberCount[card.topNumber] += held;
        analysis.playerNumberCount[card.bottomNumber] += card.isDouble() ? 0 : held;
    }

    for (const Card& card : state.cards) {
        const int laidNonDouble = !card.inHand() & !card.isDouble();
        analysis.tableNumberCount[card.topNumber] += laidNonDouble;
        analysis.tableNumberCount[card.bottomNumber] += laidNonDouble;
    }
}

void PickRareNumbers(ComputerAnalysis& analysis)
{
    analysis.rareNumber[0] = rarestNumber(analysis, kNone);
    analysis.rareNumber[1] = rarestNumber(analysis, analysis.rareNumber[0]);
}

void FindLarangan(const GameState& state, ComputerAnalysis& analysis)
{
    analysis.larangan = kNone;
    for (int n = 0; n < ComputerAnalysis::kNumberCount; ++n) {
        if (analysis.tableNumberCount[n] != 5)
            continue;
        for (int slot = kComputerSlots.first; slot <= kComputerSlots.last; ++slot) {
            const Card& card = state.cards[slot];
            if (card.inHand() && card.carries(n)) {
                analysis.larangan = n;
                break;
            }
        }
    }
}

int HitungGaple(const GameState& state, const ComputerAnalysis& analysis)
{
    const int a0 = state.activeNumber[kEnd0];
    const int a1 = state.activeNumber[kEnd1];
    if (analysis.larangan != a0 && analysis.larangan != a1)
        return 0;

    for (int slot = kComputerSlots.first; slot <= kComputerSlots.last; ++slot) {
        const Card& card = state.cards[slot];
        const bool joins = (card.topNumber == a0 && card.bottomNumber == a1)
                           || (card.topNumber == a1 && card.bottomNumber == a0);
        if (!card.inHand() || !joins)
            continue;
        const int computerSum = state.sumInHand(Side::Computer) - card.topNumber
                                - card.bottomNumber;
        return computerSum > state.sumInHand(Side::Player) ? 1 : 0;
    }
    return 0;
}

void DangerFromActiveDouble(const GameState& state, ComputerAnalysis& analysis, int v)
{
    DangerFromActiveDouble(state, analysis, v, playerDoubles(state));
}

void DangerFromActiveDouble(const GameState& state, ComputerAnalysis& analysis, int v,
                            const PlayerDoubles& doubles)
{
    const bool active = v == state.activeNumber[kEnd0] || v == state.activeNumber[kEnd1];
    if (active && doubles[v])
        analysis.bahaya = v;
}

void DangerFromCardDouble(const GameState& state, ComputerAnalysis& analysis, int v, int slot)
{
    DangerFromCardDouble(state, analysis, v, slot, playerDoubles(state));
}

void DangerFromCardDouble(const GameState& state, ComputerAnalysis& analysis, int v, int slot,
                          const PlayerDoubles& doubles)
{
    if (state.cards[slot].carries(v) && doubles[v])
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
