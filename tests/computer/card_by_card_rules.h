/*
 * Turns a position into a level-2 move, or into nothing when no rule lays a card. The tally comes
 * first, since the gaple test reads larangan from it; the rules then run in turn and the first
 * card accepted ends the search. One local analysis record serves the whole choice: the danger
 * helpers write into it during the scans, and later cards meet what earlier ones left there, so
 * the loop order is part of the result.
 */
#pragma once

// The level-2 rules read card by card, in plain loops with the counts kept in arrays: what the
// computer's move, which asks the same of bit sets, must agree with on every position.

#include "computer/analysis.h"
#include "computer/computer_player.h"
#include "computer/state_analysis.h"

#include <array>
#include <optional>

namespace tilvora::testing::card_by_card {

// The strict comparison gives a tie to the lowest number. Player counts 1 1 1 1 1 0 1 for 0 to 6
// yield 5, then 0 once 5 is skipped.
inline int rarestNumber(const ComputerAnalysis& analysis, int skip)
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

inline ComputerAnalysis analyse(const GameState& state)
{
    ComputerAnalysis analysis;
    for (int slot = kPlayerSlots.first; slot <= kPlayerSlots.last; ++slot) {
        const Card& card = state.cards[slot];
        if (!card.inHand())
            continue;
        ++analysis.playerNumberCount[card.topNumber];
        // A double counts once for its number, as one card.
        if (!card.isDouble())
            ++analysis.playerNumberCount[card.bottomNumber];
    }
    for (const Card& card : state.cards) {
        if (card.inHand() || card.isDouble())
            continue;
        ++analysis.tableNumberCount[card.topNumber];
        ++analysis.tableNumberCount[card.bottomNumber];
    }
    analysis.rareNumber[0] = rarestNumber(analysis, kNone);
    analysis.rareNumber[1] = rarestNumber(analysis, analysis.rareNumber[0]);
    for (int n = 0; n < ComputerAnalysis::kNumberCount; ++n) {
        // Six cards besides the double carry each number, so a count of five leaves one of them in
        // a hand. The computer's card found below may be that one or the double. A higher number
        // overwrites a lower one.
        if (analysis.tableNumberCount[n] != 5)
            continue;
        for (int slot = kComputerSlots.first; slot <= kComputerSlots.last; ++slot) {
            if (state.cards[slot].inHand() && state.cards[slot].carries(n))
                analysis.larangan = n;
        }
    }
    return analysis;
}

inline int gapleCount(const GameState& state, const ComputerAnalysis& analysis)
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
        // The joining card is taken as already laid: a computer left with 12 against the player's
        // 11 counts, 12 against 12 does not.
        const int computerSum =
            state.sumInHand(Side::Computer) - card.topNumber - card.bottomNumber;
        return computerSum > state.sumInHand(Side::Player) ? 1 : 0;
    }
    return 0;
}

inline bool pairIs(const Card& card, int one, int other)
{
    return (card.topNumber == one && card.bottomNumber == other)
           || (card.bottomNumber == one && card.topNumber == other);
}

inline bool fitsOpening(const Card& card, int a0, int a1, int avoid)
{
    // One number must fit an end while the other, which would then lie open, differs from avoid.
    // With ends 5 and 3 and avoid 2, 2-5 is refused and 4-5 accepted.
    return ((card.bottomNumber == a1 || card.bottomNumber == a0) && card.topNumber != avoid)
           || ((card.topNumber == a1 || card.topNumber == a0) && card.bottomNumber != avoid);
}

// The level-2 choice, or nothing when no rule accepts a card.
inline std::optional<ComputerChoice> level2(const GameState& state, bool ascending)
{
    std::array<int, kHandSize> order{};
    std::array<int, kHandSize> upwards{};
    for (int k = 0; k < kHandSize; ++k) {
        upwards[k] = kComputerSlots.first + k;
        // The drawn direction affects just the rare-number scans; the later rules go upwards.
        order[k] = ascending ? upwards[k] : kComputerSlots.last - k;
    }
    ComputerAnalysis analysis = analyse(state);
    const int gaple = gapleCount(state, analysis);
    const int a0 = state.activeNumber[kEnd0];
    const int a1 = state.activeNumber[kEnd1];
    auto lay = [](int slot, bool end1) {
        return std::optional<ComputerChoice>(ComputerChoice{slot, end1});
    };

    for (int pass = 0; pass < 2; ++pass) {
        const int rare = analysis.rareNumber[pass];
        for (int slot : order) {
            const Card& card = state.cards[slot];
            if (!card.inHand())
                continue;
            // A double is laid here only under a gaple, at the end opposite larangan, and never
            // reaches the rare-number tests below.
            if (card.isDouble()) {
                const int n = card.topNumber;
                if (a0 == n && a1 == analysis.larangan && gaple == 1)
                    return lay(slot, false);
                if (a1 == n && a0 == analysis.larangan && gaple == 1)
                    return lay(slot, true);
                continue;
            }
            if (pairIs(card, rare, a0) && gaple == 0)
                return lay(slot, false);
            if (pairIs(card, rare, a1) && gaple == 0)
                return lay(slot, true);
        }
    }

    for (int slot : upwards) {
        const Card& card = state.cards[slot];
        const bool beside = (card.carries(a0) && a1 == analysis.larangan)
                            || (card.carries(a1) && a0 == analysis.larangan);
        // No end is requested: a card fitting end 1 alone still goes there, one fitting both goes
        // to end 0.
        if (card.inHand() && beside && gaple == 0)
            return lay(slot, false);
    }

    for (int v = ComputerAnalysis::kNumberCount - 1; v >= 0; --v) {
        DangerFromActiveDouble(state, analysis, v);
        for (int slot : upwards) {
            const Card& card = state.cards[slot];
            if (!card.inHand() || !card.carries(v))
                continue;
            if (card.isDouble()) {
                // Doubles skip the gaple test, so this rule can still lay one when a gaple is
                // counted.
                if (v == a0)
                    return lay(slot, false);
                if (v == a1)
                    return lay(slot, true);
                continue;
            }
            if (card.carries(analysis.bahaya)) {
                // bahaya2 may keep its value from an earlier card, so this call must stay in slot
                // order, even for cards then refused.
                SecondDanger(state, analysis, slot);
                if (fitsOpening(card, a0, a1, analysis.bahaya2) && gaple == 0)
                    return lay(slot, false);
            }
        }
    }

    // Clears the danger left by the previous rule, which would otherwise bar cards here.
    analysis.bahaya = kNone;
    for (int v = ComputerAnalysis::kNumberCount - 1; v >= 0; --v) {
        for (int slot : upwards) {
            DangerFromCardDouble(state, analysis, v, slot);
            // The card need not carry v, so slot order decides: 2-4 in an earlier slot beats 3-6.
            if (state.cards[slot].inHand()
                && fitsOpening(state.cards[slot], a0, a1, analysis.bahaya) && gaple == 0)
                return lay(slot, false);
        }
    }
    return std::nullopt;
}

}  // namespace tilvora::testing::card_by_card
