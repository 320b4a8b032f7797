#pragma once

// The level-2 computer's reading of the position: how often each number occurs in the player's
// hand and on the table, the gaple number and the danger numbers. The level-2 computer sees the
// player's whole hand; the player never sees any of these values.

#include "model/game_state.h"
#include "model/hand_sets.h"

#include <array>

namespace tilvora {

// The working values of one level-2 move. A number is 0..6; kNone stands for none.
struct ComputerAnalysis {
    static constexpr int kNumberCount = 7;  // the numbers 0..6

    // How many of the player's cards in hand carry n; a double counts once.
    std::array<int, kNumberCount> playerNumberCount{};
    // How many non-double cards on the table carry n; doubles on the table add nothing.
    std::array<int, kNumberCount> tableNumberCount{};
    // The number the player holds least of, then the next one.
    std::array<int, 2> rareNumber{kNone, kNone};
    // larangan ("the forbidden one"), the gaple number: five of its six non-double cards lie on
    // the table and the computer still holds a card carrying it.
    int larangan = kNone;
    // bahaya ("danger"): the number of a double in the player's hand.
    int bahaya = kNone;
    // bahaya2: the second danger number.
    int bahaya2 = kNone;
};

// Which numbers the player holds the double of, in hand. The player's hand stands still while
// the computer chooses, so a move reads it once.
using PlayerDoubles = std::array<bool, ComputerAnalysis::kNumberCount>;
PlayerDoubles playerDoubles(const HandSets& sets);

// CountNumbers: fills playerNumberCount and tableNumberCount afresh.
void CountNumbers(const HandSets& sets, ComputerAnalysis& analysis);

// PickRareNumbers: rareNumber[0] = the number with the lowest playerNumberCount, rareNumber[1]
// = the lowest of the others; ties go to the lower number.
void PickRareNumbers(ComputerAnalysis& analysis);

// FindLarangan: larangan = the highest number with exactly five non-double cards on the table
// of which the computer holds a card in hand, or kNone. Needs CountNumbers first.
void FindLarangan(const HandSets& sets, ComputerAnalysis& analysis);

// HitungGaple ("count the gaple"): true when an end shows larangan, the computer holds the card
// joining the two active numbers (the first such in slot order), and after laying it the
// computer's hand sum would still exceed the player's.
bool HitungGaple(const GameState& state, const HandSets& sets, const ComputerAnalysis& analysis);

// DangerFromActiveDouble: bahaya = v when the player holds v-v and an end shows v; otherwise
// bahaya is left as it is.
void DangerFromActiveDouble(const GameState& state, ComputerAnalysis& analysis, int v,
                            const PlayerDoubles& doubles);

// SecondDanger: goes through the player's slots in order; bahaya2 takes the number of a
// player's double in hand that the card in slot carries and that differs from bahaya, and the
// search stops at the first player slot whose top number equals bahaya2 (in hand or not).
void SecondDanger(const GameState& state, ComputerAnalysis& analysis, int slot);

}  // namespace tilvora
