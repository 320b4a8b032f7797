#include "computer/computer_player.h"

#include "computer/analysis.h"

#include <array>

namespace tilvora {

namespace {

constexpr int kLevel2 = 2;

using SlotOrder = std::array<int, kHandSize>;

constexpr SlotOrder slotOrder(bool ascending)
{
    SlotOrder order{};
    for (int k = 0; k < kHandSize; ++k)
        order[k] = ascending ? kComputerSlots.first + k : kComputerSlots.last - k;
    return order;
}

constexpr SlotOrder kAscending = slotOrder(true);
constexpr SlotOrder kDescending = slotOrder(false);

// The one draw of the move picks the direction of rules 1, 2 and 6: r above one half scans
// the computer's slots upwards, r up to and including one half downwards.
const SlotOrder& scanOrder(double r)
{
    return 2 * r > 1 ? kAscending : kDescending;
}

bool pairIs(const Card& card, int one, int other)
{
    return (card.topNumber == one && card.bottomNumber == other)
           || (card.bottomNumber == one && card.topNumber == other);
}

// The card fits an end with one number and its other number is not `avoid`.
bool fitsOpening(const Card& card, int a0, int a1, int avoid)
{
    return ((card.bottomNumber == a1 || card.bottomNumber == a0) && card.topNumber != avoid)
           || ((card.topNumber == a1 || card.topNumber == a0) && card.bottomNumber != avoid);
}

// The computer's slots still in hand, in the order of a scan. The hand stands still while the
// computer chooses, so a move lists it once and each rule walks only the cards it may lay.
class HandSlots {
public:
    HandSlots(const GameState& state, const SlotOrder& order)
    {
        // Every slot is written and only the held ones are counted: a branch on each card
        // would mostly be mispredicted.
        for (int slot : order) {
            m_slots[m_count] = slot;
            m_count += state.cards[slot].inHand() ? 1 : 0;
        }
    }
    const int* begin() const { return m_slots.data(); }
    const int* end() const { return m_slots.data() + m_count; }

private:
    SlotOrder m_slots{};
    int m_count = 0;
};

class Level2Move {
public:
    Level2Move(GameState& state, const SlotOrder& order)
        : m_state(state)
        , m_inScanOrder(state, order)
        , m_ascending(state, kAscending)
        , m_a0(state.activeNumber[kEnd0])
        , m_a1(state.activeNumber[kEnd1])
        , m_playerDoubles(playerDoubles(state))
    {
        CountNumbers(state, m_analysis);
        PickRareNumbers(m_analysis);
        FindLarangan(state, m_analysis);
        // Nothing HitungGaple reads changes while the computer chooses.
        m_gaple = HitungGaple(state, m_analysis);
    }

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
    // The rules' choices name the chosen slot in currentSlot too.
    ComputerChoice layByDefault(int slot)
    {
        m_state.currentSlot = slot;
        return {slot, false};
    }
    ComputerChoice layAtEnd1(int slot)
    {
        m_state.currentSlot = slot;
        return {slot, true};
    }

    // Rules 1 and 2: one scan in the move's direction, once per rare number.
    std::optional<ComputerChoice> laranganDoubleOrRareNumber()
    {
        for (int pass = 0; pass < 2; ++pass) {
            const int rare = m_analysis.rareNumber[pass];
            for (int slot : m_inScanOrder) {
                const Card& card = m_state.cards[slot];
                if (card.isDouble()) {
                    const int n = card.topNumber;
                    if (m_a0 == n && m_a1 == m_analysis.larangan && m_gaple == 1)
                        return layByDefault(slot);
                    if (m_a1 == n && m_a0 == m_analysis.larangan && m_gaple == 1)
                        return layAtEnd1(slot);
                    continue;
                }
                if (pairIs(card, rare, m_a0) && m_gaple == 0)
                    return layByDefault(slot);
                if (pairIs(card, rare, m_a1) && m_gaple == 0)
                    return layAtEnd1(slot);
            }
        }
        return std::nullopt;
    }

    // Rule 3: a card for one end while the other end shows the gaple number.
    std::optional<ComputerChoice> besideLarangan()
    {
        for (int slot : m_ascending) {
            const Card& card = m_state.cards[slot];
            const bool beside = (card.carries(m_a0) && m_a1 == m_analysis.larangan)
                                || (card.carries(m_a1) && m_a0 == m_analysis.larangan);
            if (beside && m_gaple == 0)
                return layByDefault(slot);
        }
        return std::nullopt;
    }

    // Rule 4: the highest fitting double, or a card carrying the danger number whose new open
    // number is not the second danger number. Both danger numbers carry over from card to card.
    std::optional<ComputerChoice> highDoublesAndDanger()
    {
        m_analysis.bahaya = kNone;
        m_analysis.bahaya2 = kNone;
        for (int v = ComputerAnalysis::kNumberCount - 1; v >= 0; --v) {
            // The active danger does not depend on the card: once before the cards is the same
            // as before each of them.
            DangerFromActiveDouble(m_state, m_analysis, v, m_playerDoubles);
            for (int slot : m_ascending) {
                const Card& card = m_state.cards[slot];
                if (!card.carries(v))
                    continue;
                if (card.isDouble()) {
                    if (v == m_a0)
                        return layByDefault(slot);
                    if (v == m_a1)
                        return layAtEnd1(slot);
                    continue;
                }
                if (card.carries(m_analysis.bahaya)) {
                    SecondDanger(m_state, m_analysis, slot);
                    if (fitsOpening(card, m_a0, m_a1, m_analysis.bahaya2) && m_gaple == 0)
                        return layByDefault(slot);
                }
            }
        }
        return std::nullopt;
    }

    // Rule 5: the first fitting card whose new open number is not a double the player holds.
    // The danger number is DangerFromCardDouble's, taken over all the computer's slots in
    // order, laid ones too: v becomes it at the first slot carrying v, and stays for the rest.
    std::optional<ComputerChoice> safeFromPlayersDoubles()
    {
        if (m_gaple != 0)
            return std::nullopt;  // no card of this rule may be laid
        const FirstSlots firstCarrying = firstSlotsCarrying();
        m_analysis.bahaya = kNone;
        for (int v = ComputerAnalysis::kNumberCount - 1; v >= 0; --v) {
            const int dangerFrom = m_playerDoubles[v] ? firstCarrying[v] : kNoSlot;
            for (int slot : m_ascending) {
                if (slot >= dangerFrom)
                    m_analysis.bahaya = v;
                if (fitsOpening(m_state.cards[slot], m_a0, m_a1, m_analysis.bahaya))
                    return layByDefault(slot);
            }
            if (dangerFrom != kNoSlot)
                m_analysis.bahaya = v;
        }
        return std::nullopt;
    }

    // For each number, the first of the computer's slots, in hand or laid, whose card carries
    // it; kNoSlot for none.
    static constexpr int kNoSlot = kSlotCount;
    using FirstSlots = std::array<int, ComputerAnalysis::kNumberCount>;
    FirstSlots firstSlotsCarrying() const
    {
        FirstSlots first;
        first.fill(kNoSlot);
        for (int slot = kComputerSlots.last; slot >= kComputerSlots.first; --slot) {
            first[m_state.cards[slot].topNumber] = slot;
            first[m_state.cards[slot].bottomNumber] = slot;
        }
        return first;
    }

    GameState& m_state;
    const HandSlots m_inScanOrder;
    const HandSlots m_ascending;
    const int m_a0;
    const int m_a1;
    const PlayerDoubles m_playerDoubles;
    ComputerAnalysis m_analysis;
    int m_gaple = 0;
};

// Rule 6, the whole of level 1: the first card that fits, in the move's direction.
std::optional<ComputerChoice> firstFit(GameState& state, const SlotOrder& order)
{
    for (int slot : order) {
        state.currentSlot = slot;
        if (state.cards[slot].inHand() && state.fits(slot))
            return ComputerChoice{slot, false};
    }
    return std::nullopt;
}

}  // namespace

std::optional<ComputerChoice> chooseComputerMove(GameState& state, int computerLevel, double r)
{
    const SlotOrder& order = scanOrder(r);
    if (computerLevel == kLevel2) {
        if (auto choice = Level2Move(state, order).choose())
            return choice;
    }
    return firstFit(state, order);
}

std::optional<ComputerChoice> choosePlayerSeatMove(const GameState& state, int level, double r)
{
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
