#pragma once

// Cocok ("fit"), the placement of a card on the line, and the glide (moving) that shows it
// arrive.

#include "model/effects.h"
#include "model/game_state.h"
#include "model/window_model.h"

#include <optional>
#include <vector>

namespace tilvora {

// Where the n-th card of an arm lies (n counted after the increment, the opening card not
// counted) and which way that stretch of the arm runs.
struct ArmPlace {
    int column = 0;
    int position = 0;
    bool upward = true;            // an upward stretch stacks in front, a downward one behind
    std::optional<int> connector;  // the connector that marks the corner reached at this n
    TwipPoint connectorPlace;
};

ArmPlace armPlace(int end, int n);

struct Placement {
    bool laid = false;
    TwipPoint from;  // the card's place before it was laid
    TwipPoint to;
};

// Cocok: lay the card in slot at end 0, or at end 1 when it does not fit end 0 or end 1
// is requested; turn it so its matching number touches the line; update the active number,
// the arm, the end card, the stacking, the colours and the connectors. A card that fits neither
// end is not laid (cardWasLaid false) and nothing else changes. The caller stops the turn timer.
Placement Cocok(GameState& state, WindowModel& model, int slot, bool end1Requested);

// The card in slot chosen (currentSlot), the turn timer stopped, Cocok, and the card's glide
// hinted while the player still holds a card that fits; true when the card was laid.
bool layCard(GameState& state, WindowModel& model, Effects& effects, int slot,
             bool end1Requested = false);

// Hint the host that the card in slot glides from `from` to its place `to`, unless the player
// holds no card that fits the line or the glide could not advance.
void hintCardGlide(const GameState& state, Effects& effects, int slot, TwipPoint from,
                   TwipPoint to);

// The glide's places from `from` towards `to`, about a fifth of the horizontal distance a step,
// the first at `from`. Empty when the horizontal distance is under 5 twips: the step could not
// advance, so the card is put straight at its place.
std::vector<TwipPoint> glidePath(TwipPoint from, TwipPoint to);

// Bring a slot in front of all cards or send it behind them.
void bringToFront(WindowModel& model, int slot);
void sendToBack(WindowModel& model, int slot);

}  // namespace tilvora
