#include "computer/computer_player.h"

#include "computer/analysis.h"

#include <cassert>

namespace tilvora {

namespace {

// The one draw of the move picks the direction of rules 1, 2 and 6: r above one half scans
// the computer's slots upwards, r up to and including one half downwards.
bool scansUpwards(double r)
{
    return 2 * r > 1;
}

// The card fits an end with one number and its other number is not `avoid`.
bool fitsOpening(const Card& card, int a0, int a1, int avoid)
{
    return ((card.bottomNumber == a1 || card.bottomNumber == a0) && card.topNumber != avoid)
           || ((card.topNumber == a1 || card.topNumber == a0) && card.bottomNumber != avoid);
}

// The level-2 rules, each asked of the hand as bit sets. The hand stands still while the
// computer chooses, so a move takes its sets once; a rule's candidates are one set, and its
// choice the first of them in the rule's scan order.
class Level2Move {
public:
    Level2Move(const GameState& state, bool ascending)
        : m_state(state),
          m_sets(state),
          m_hand(m_sets.inHand(Side::Computer)),
          m_fitting(m_sets.fitting(Side::Computer)),
          m_ascending(ascending),
          m_a0(state.activeNumber[kEnd0]),
          m_a1(state.activeNumber[kEnd1]),
          m_playerDoubles(playerDoubles(m_sets))
    {
        CountNumbers(m_sets, m_analysis);
        PickRareNumbers(m_analysis);
        FindLarangan(m_sets, m_analysis);
        // Nothing HitungGaple reads changes while the computer chooses.
        m_gaple = HitungGaple(state, m_sets, m_analysis);
    }

    // The computer's cards that fit, for the fallback of rule 6 when no rule chose.
    SlotSet fitting() const { return m_fitting; }

    std::optional<ComputerChoice> choose()
    {
        if (auto choice = laranganDoubleOrRareNumber())
            return choice;
        if (auto choice = besideLarangan())
            return choice;
        if (auto choice = highDoublesAndDanger())
            return choice;
        return safeFromPlayersDoubles();
    }

private:
    static ComputerChoice layByDefault(int slot) { return {slot, false}; }
    static ComputerChoice layAtEnd1(int slot) { return {slot, true}; }

    // The first slot of either set in the move's direction, laid at end 0 when it is in
    // `atEnd0` (which wins when it is in both).
    std::optional<ComputerChoice> firstInScan(SlotSet atEnd0, SlotSet atEnd1)
    {
        const SlotSet either = atEnd0 | atEnd1;
        if (either == 0)
            return std::nullopt;
        const int slot = firstSlot(either, m_ascending);
        return (atEnd0 & slotBit(slot)) != 0 ? layByDefault(slot) : layAtEnd1(slot);
    }

    SlotSet heldCarrying(int number) const { return m_hand & m_sets.carrying(number); }

    // Rules 1 and 2: one scan in the move's direction, once per rare number. With the gaple
    // count set only the double of an end beside the gaple number may go; without it only a
    // non-double joining a rare number to an end.
    std::optional<ComputerChoice> laranganDoubleOrRareNumber()
    {
        const int larangan = m_analysis.larangan;
        if (m_gaple) {
            const SlotSet doubles = m_hand & m_sets.doubles();
            return firstInScan(m_a1 == larangan ? doubles & m_sets.carrying(m_a0) : 0,
                               m_a0 == larangan ? doubles & m_sets.carrying(m_a1) : 0);
        }
        const SlotSet nonDoubles = m_hand & ~m_sets.doubles();
        for (int pass = 0; pass < 2; ++pass) {
            const int rare = m_analysis.rareNumber[pass];
            // A non-double carrying both a rare number and an end is the card of that pair;
            // when they are one number there is no such non-double.
            const SlotSet withRare = nonDoubles & m_sets.carrying(rare);
            if (auto choice = firstInScan(rare == m_a0 ? 0 : withRare & m_sets.carrying(m_a0),
                                          rare == m_a1 ? 0 : withRare & m_sets.carrying(m_a1)))
                return choice;
        }
        return std::nullopt;
    }

    // Rule 3: a card for one end while the other end shows the gaple number.
    std::optional<ComputerChoice> besideLarangan()
    {
        if (m_gaple)
            return std::nullopt;
        const SlotSet beside = (m_a1 == m_analysis.larangan ? heldCarrying(m_a0) : 0)
                               | (m_a0 == m_analysis.larangan ? heldCarrying(m_a1) : 0);
        if (beside == 0)
            return std::nullopt;
        return layByDefault(lowestSlot(beside));
    }

    // Rule 4: the highest fitting double, or a card carrying the danger number whose new open
    // number is not the second danger number. Both danger numbers carry over from card to card.
    std::optional<ComputerChoice> highDoublesAndDanger()
    {
        m_analysis.bahaya = kNone;
        m_analysis.bahaya2 = kNone;
        const SlotSet doubles = m_hand & m_sets.doubles();
        for (int v = ComputerAnalysis::kNumberCount - 1; v >= 0; --v) {
            // The active danger does not depend on the card: once before the cards is the same
            // as before each of them.
            DangerFromActiveDouble(m_state, m_analysis, v, m_playerDoubles);
            const SlotSet withV = heldCarrying(v);
            // Only a double of an end, or (without the gaple count) a non-double also carrying
            // the danger number, does anything; the others are passed over.
            SlotSet weighed = v == m_a0 || v == m_a1 ? withV & doubles : 0;
            if (!m_gaple)
                weighed |= withV & ~doubles & m_sets.carrying(m_analysis.bahaya);
            for (; weighed != 0; weighed &= weighed - 1) {
                const int slot = lowestSlot(weighed);
                const Card& card = m_state.cards[slot];
                if (card.isDouble())
                    return v == m_a0 ? layByDefault(slot) : layAtEnd1(slot);
                SecondDanger(m_state, m_analysis, slot);
                if (fitsOpening(card, m_a0, m_a1, m_analysis.bahaya2))
                    return layByDefault(slot);
            }
        }
        return std::nullopt;
    }

    // Rule 5: the first fitting card whose new open number is not a double the player holds.
    // The danger number is DangerFromCardDouble's (v when the player holds v-v and the card
    // carries v), taken over all the computer's slots in order, laid ones too: v becomes it at
    // the first slot carrying v, and stays for the rest.
    std::optional<ComputerChoice> safeFromPlayersDoubles()
    {
        if (m_gaple)
            return std::nullopt;  // no card of this rule may be laid
        // Only a card that fits an end may be laid; the danger number is set at the first of
        // them at or after its slot just as at the first of all the slots.
        if (m_fitting == 0)
            return std::nullopt;
        m_analysis.bahaya = kNone;
        for (int v = ComputerAnalysis::kNumberCount - 1; v >= 0; --v) {
            const SlotSet computerCarrying = m_sets.carrying(v) & kComputerSlotSet;
            const bool danger = m_playerDoubles[v] && computerCarrying != 0;
            const int dangerFrom = danger ? lowestSlot(computerCarrying) : kSlotCount;
            for (SlotSet rest = m_fitting; rest != 0; rest &= rest - 1) {
                const int slot = lowestSlot(rest);
                if (slot >= dangerFrom)
                    m_analysis.bahaya = v;
                if (fitsOpening(m_state.cards[slot], m_a0, m_a1, m_analysis.bahaya))
                    return layByDefault(slot);
            }
            if (danger)
                m_analysis.bahaya = v;
        }
        return std::nullopt;
    }

    const GameState& m_state;
    const HandSets m_sets;
    const SlotSet m_hand;     // the computer's slots in hand
    const SlotSet m_fitting;  // those of them that fit the line
    const bool m_ascending;
    const int m_a0;
    const int m_a1;
    const PlayerDoubles m_playerDoubles;
    ComputerAnalysis m_analysis;
    bool m_gaple = false;
};

// Rule 6, the whole of level 1: the first card that fits, in the move's direction.
std::optional<ComputerChoice> firstFit(SlotSet fitting, bool ascending)
{
    if (fitting == 0)
        return std::nullopt;
    return ComputerChoice{firstSlot(fitting, ascending), false};
}

}  // namespace

std::optional<ComputerChoice> chooseComputerMove(const GameState& state, ComputerLevel level,
                                                 double r)
{
    assert(level != ComputerLevel::Level3);
    const bool ascending = scansUpwards(r);
    if (level == ComputerLevel::Level2) {
        Level2Move move(state, ascending);
        if (auto choice = move.choose())
            return choice;
        return firstFit(move.fitting(), ascending);
    }
    return firstFit(fittingSlots(state, Side::Computer), ascending);
}

std::optional<ComputerChoice> choosePlayerSeatMove(const GameState& state, ComputerLevel level,
                                                   double r)
{
    assert(level != ComputerLevel::Level3);
    // Each hand moves to the other's slots in the same order; the rules read only the cards
    // and the two active numbers.
    GameState mirrored;
    for (int slot = 0; slot < kSlotCount; ++slot)
        mirrored.cards[(slot + kHandSize) % kSlotCount] = state.cards[slot];
    mirrored.activeNumber = state.activeNumber;
    auto choice = chooseComputerMove(mirrored, level, r);
    if (choice)
        choice->slot -= kHandSize;
    return choice;
}

}  // namespace tilvora
