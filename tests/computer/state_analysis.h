#pragma once

// The level-2 analysis read straight from a game state, one step at a time, as the tests and
// the card-by-card rules ask it. The computer's move takes the state's bit sets once and asks
// every step of them; these forms take them afresh for each question.

#include "computer/analysis.h"
#include "model/hand_sets.h"

namespace tilvora::testing {

inline PlayerDoubles playerDoubles(const GameState& state)
{
    return tilvora::playerDoubles(HandSets(state));
}

inline void CountNumbers(const GameState& state, ComputerAnalysis& analysis)
{
    tilvora::CountNumbers(HandSets(state), analysis);
}

inline void FindLarangan(const GameState& state, ComputerAnalysis& analysis)
{
    tilvora::FindLarangan(HandSets(state), analysis);
}

inline bool HitungGaple(const GameState& state, const ComputerAnalysis& analysis)
{
    return tilvora::HitungGaple(state, HandSets(state), analysis);
}

inline void DangerFromActiveDouble(const GameState& state, ComputerAnalysis& analysis, int v)
{
    tilvora::DangerFromActiveDouble(state, analysis, v, playerDoubles(state));
}

// DangerFromCardDouble: bahaya = v when the player holds v-v and the card in slot carries v;
// otherwise bahaya is left as it is. The computer's rule 5 reaches the same danger number from
// the sets of a whole move; the card-by-card rules ask it of each card.
inline void DangerFromCardDouble(const GameState& state, ComputerAnalysis& analysis, int v,
                                 int slot)
{
    if (state.cards[slot].carries(v) && playerDoubles(state)[v])
        analysis.bahaya = v;
}

}  // namespace tilvora::testing
