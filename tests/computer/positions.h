#pragma once

// Positions for the computer player's tests and benchmarks: set up by hand from short card
// lists, or reached by random play from a seeded deal.

#include "computer/computer_player.h"
#include "model/game_state.h"
#include "model/hand_sets.h"
#include "solver/solver.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tilvora::testing {

// A position written as card lists. A card is "t-b" (top t, bottom b) in hand, "*t-b" on the
// table, "." leaves the slot to a filler. Player cards go into slots 0.., computer cards into
// 14.., table cards into the free slots from 27 down. Every other slot holds a laid double,
// which no count reads.
struct Position {
    std::string player;
    std::string computer;
    std::string table;
    int active0 = 0;
    int active1 = 0;
};

namespace detail {

inline void putCards(GameState& state, std::vector<bool>& taken, const std::string& cards,
                     int firstSlot, int lastSlot, bool laidOnly)
{
    std::istringstream in(cards);
    std::string token;
    int slot = firstSlot;
    const int step = firstSlot <= lastSlot ? 1 : -1;
    while (in >> token) {
        while (laidOnly && taken[slot])
            slot += step;
        assert(slot >= std::min(firstSlot, lastSlot) && slot <= std::max(firstSlot, lastSlot));
        if (token != ".") {
            const bool laid = laidOnly || token.front() == '*';
            const std::string pair = token.front() == '*' ? token.substr(1) : token;
            assert(pair.size() == 3 && pair[1] == '-');
            state.cards[slot] = {pair[0] - '0', pair[2] - '0',
                                 laid ? CardState::OnTable : CardState::InHand, false};
            taken[slot] = true;
        }
        slot += step;
    }
}

}  // namespace detail

inline GameState buildPosition(const Position& position)
{
    GameState state;
    for (Card& card : state.cards)
        card = {0, 0, CardState::OnTable, false};
    std::vector<bool> taken(kSlotCount, false);
    detail::putCards(state, taken, position.player, kPlayerSlots.first, kPlayerSlots.last, false);
    detail::putCards(state, taken, position.computer, kComputerSlots.first, kComputerSlots.last,
                     false);
    detail::putCards(state, taken, position.table, kSlotCount - 1, 0, true);
    state.activeNumber = {position.active0, position.active1};
    state.cardsLeft.player = state.cardsInHand(Side::Player);
    state.cardsLeft.computer = state.cardsInHand(Side::Computer);
    return state;
}

// The end a chosen card goes to by the placing rule: end 1 when requested, else end 0 when the
// card carries activeNumber[0], else end 1.
inline int endLaid(const GameState& state, const ComputerChoice& choice)
{
    if (choice.end1Requested)
        return kEnd1;
    return state.cards[choice.slot].carries(state.activeNumber[kEnd0]) ? kEnd0 : kEnd1;
}

// The solver's move for a choice: its card, at the end the placing rule sends it to.
inline SolverMove moveOf(const GameState& state, const ComputerChoice& choice)
{
    const Card& card = state.cards[choice.slot];
    return {cardIndex(card.topNumber, card.bottomNumber), endLaid(state, choice)};
}

// Lays a card by the placing rule, without the table's geometry: the card leaves the hand and
// its other number opens the end. False when the card does not fit where it is sent.
inline bool layCard(GameState& state, int slot, bool end1Requested)
{
    Card& card = state.cards[slot];
    int end = kEnd1;
    if (!end1Requested && card.carries(state.activeNumber[kEnd0]))
        end = kEnd0;
    const int matching = state.activeNumber[end];
    if (!card.carries(matching))
        return false;
    state.activeNumber[end] = card.topNumber == matching ? card.bottomNumber : card.topNumber;
    card.cardState = CardState::OnTable;
    --state.cardsLeft[ownerOf(slot)];
    return true;
}

// A seeded deal played by both sides with random fitting cards (a side with none passes) for
// about `plies` turns, then on until the computer is to move with a card that fits. Empty when
// the game ends first.
inline std::optional<GameState> randomComputerTurn(std::mt19937_64& rng, int plies)
{
    GameState state;
    std::vector<int> slots(kSlotCount);
    for (int k = 0; k < kSlotCount; ++k)
        slots[k] = k;
    std::shuffle(slots.begin(), slots.end(), rng);
    int n = 0;
    int openingSlot = 0;
    for (int t = 0; t <= 6; ++t) {
        for (int u = t; u <= 6; ++u) {
            const int slot = slots[n++];
            state.cards[slot] = {t, u, CardState::InHand, false};
            if (t == 0 && u == 0)
                openingSlot = slot;
        }
    }
    state.cards[openingSlot].cardState = CardState::OnTable;
    state.activeNumber = {0, 0};
    Side toMove = ownerOf(openingSlot) == Side::Player ? Side::Computer : Side::Player;
    state.cardsLeft[ownerOf(openingSlot)] -= 1;

    for (int ply = 0; ply < 200; ++ply) {
        const bool blocked =
            state.NoMatchingCard(Side::Player) && state.NoMatchingCard(Side::Computer);
        if (blocked || state.cardsLeft.player == 0 || state.cardsLeft.computer == 0)
            return std::nullopt;
        if (ply >= plies && toMove == Side::Computer && !state.NoMatchingCard(Side::Computer))
            return state;

        if (const SlotSet fitting = fittingSlots(state, toMove); fitting != 0) {
            const auto count = static_cast<std::size_t>(slotCount(fitting));
            std::uniform_int_distribution<std::size_t> pick(0, count - 1);
            const int slot = nthSlot(fitting, static_cast<int>(pick(rng)));
            std::bernoulli_distribution toEnd1(0.5);
            if (!layCard(state, slot, toEnd1(rng)))
                layCard(state, slot, false);
        }
        toMove = toMove == Side::Player ? Side::Computer : Side::Player;
    }
    return std::nullopt;
}

}  // namespace tilvora::testing
