#pragma once

// What a screen reader says of the main window: the name of each card, counter and label, and
// what the banner announces, in the player's language. Nothing here is shown; the desktop game
// hands these words to its accessibility interfaces.

#include "model/game_state.h"
#include "model/window_model.h"

#include <string>

namespace tilvora::access {

// What a card is to the player, which decides how a screen reader presents it.
enum class CardKind { YourCard, ComputersCard, CoveredCard, TableCard };

CardKind cardKind(const GameState& state, int slot);

// The player's keyboard selection, the card in hand whose numbers are red and which Enter or
// Space lays; -1 when there is none.
int selectedSlot(const GameState& state, const WindowModel& model);

// The card in slot: whose it is and its numbers, or that it is covered; the selection says so.
std::string cardName(const GameState& state, const WindowModel& model, int slot);

// The counter sisa(index): 0 the computer's cards left, 1 the player's, 2 the computer's
// passes, 3 the player's.
std::string counterName(const GameState& state, int index);

// The table with the two active numbers at the ends of the line.
std::string tableName(const GameState& state);

// A side's hand sum at the end of a game, akhir(3) or akhir(4).
std::string handSumName(const GameState& state, Side side);

// The keys of the Gaple choice, for the key catcher that holds the keyboard while it is open.
std::string gapleKeys(const GameState& state);

// What the banner announces now: its words, after the computer's move that led to them; at the
// end of a game the result and both hand sums; empty while no banner is up.
std::string announcement(const GameState& state, const WindowModel& model);

}  // namespace tilvora::access
