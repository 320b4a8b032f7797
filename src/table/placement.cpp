/*
 * Works out where a card goes on the line, lays it there and describes its glide. In layCard,
 * Cocok picks the end, gets the position from armPlace and updates the game state and window model
 * together; hintCardGlide then passes the path to the host. The model already holds the final
 * place by then, so the glide changes neither of them.
 */
#include "table/placement.h"

#include "model/layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tilvora {

ArmPlace armPlace(int end, int n)
{
    assert(n >= 1);
    const auto& stretches = layout::kArms[end];
    const layout::ArmStretch* stretch = &stretches[std::size(stretches) - 1];
    // Takes the first stretch whose lastCard reaches n, so the table must list them in rising
    // order; an n past them all continues the last one.
    for (const layout::ArmStretch& s : stretches) {
        if (n <= s.lastCard) {
            stretch = &s;
            break;
        }
    }
    ArmPlace place;
    place.column = stretch->column;
    place.upward = stretch->upward;
    // A downward stretch with firstCard 7 and firstPosition 13, say, puts card 9 at position 11.
    const int along = n - stretch->firstCard;
    place.position = stretch->firstPosition + (stretch->upward ? along : -along);
    if (n == stretch->firstCard && stretch->connector >= 0) {
        place.connector = stretch->connector;
        place.connectorPlace = stretch->connectorPlace;
    }
    return place;
}

// The stacking holds each slot once, so moving a slot is one rotation of the stretch it
// crosses.
void bringToFront(WindowModel& model, int slot)
{
    // The vector's end is the front of the stack: bringing 5 forward in {3, 5, 8} gives {3, 8, 5}.
    std::vector<int>& stacking = model.stacking;
    const auto it = std::find(stacking.begin(), stacking.end(), slot);
    if (it == stacking.end())
        stacking.push_back(slot);
    else
        std::rotate(it, it + 1, stacking.end());
}

void sendToBack(WindowModel& model, int slot)
{
    std::vector<int>& stacking = model.stacking;
    const auto it = std::find(stacking.begin(), stacking.end(), slot);
    if (it == stacking.end())
        stacking.insert(stacking.begin(), slot);
    else
        std::rotate(stacking.begin(), it, it + 1);
}

Placement Cocok(GameState& state, WindowModel& model, int slot, bool end1Requested)
{
    Card& card = state.cards[slot];

    int end;
    // A card that fits both ends goes to end 0 unless end 1 is requested; such a request never
    // falls back to end 0.
    if (card.carries(state.activeNumber[kEnd0]) && !end1Requested) {
        end = kEnd0;
    } else if (card.carries(state.activeNumber[kEnd1])) {
        end = kEnd1;
    } else {
        state.cardWasLaid = false;
        return {};
    }

    // Logged before the card is turned, so the numbers are in the order it had in the hand.
    state.moveLog.add({ownerOf(slot), false, card.topNumber, card.bottomNumber, end});
    const int n = ++state.armLength[end];
    const ArmPlace place = armPlace(end, n);
    if (place.upward)
        bringToFront(model, slot);
    else
        sendToBack(model, slot);

    // endCardSlot must still name the previous end card here; it is replaced further down.
    for (int touched : {slot, state.endCardSlot[end]}) {
        model.cards[touched].topColour = Colour::Green;
        model.cards[touched].bottomColour = Colour::Green;
    }

    if (place.connector)
        model.connectors[*place.connector] = place.connectorPlace;

    // The matching number goes on the half towards the previous card.
    const int matching = state.activeNumber[end];
    // With 4 active, an upward card of top 4 and bottom 2 is swapped to top 2 and bottom 4, and 2
    // becomes active.
    if (place.upward ? card.topNumber == matching : card.bottomNumber == matching)
        std::swap(card.topNumber, card.bottomNumber);
    state.activeNumber[end] = place.upward ? card.topNumber : card.bottomNumber;

    state.cardWasLaid = true;
    card.cardState = CardState::OnTable;

    Placement placement{true, model.cards[slot].place,
                        layout::tablePlace(place.column, place.position)};
    model.cards[slot].place = placement.to;
    state.endCardSlot[end] = slot;
    return placement;
}

bool layCard(GameState& state, WindowModel& model, Effects& effects, int slot, bool end1Requested)
{
    state.currentSlot = slot;
    effects.stopTimer();
    const Placement placement = Cocok(state, model, slot, end1Requested);
    if (!placement.laid)
        return false;
    hintCardGlide(state, effects, slot, placement.from, placement.to);
    return true;
}

void hintCardGlide(const GameState& state, Effects& effects, int slot, TwipPoint from, TwipPoint to)
{
    // No glide when the player holds no card that fits the new ends.
    if (effects.showsGlides() && !state.NoMatchingCard(Side::Player)) {
        if (auto path = glidePath(from, to); !path.empty())
            effects.cardGlides(slot, path);
    }
}

std::vector<TwipPoint> glidePath(TwipPoint from, TwipPoint to)
{
    const int distance = to.left - from.left;
    if (std::abs(distance) < layout::kMinimumGlideDistance)
        return {};

    // A distance of 103 gives step 20 and six places, the last 3 twips short of the target; -103
    // rounds down to step -21 and gives five. A step of 0, as for distance 4, would never end the
    // loop.
    const int step = static_cast<int>(std::floor(distance / 5.0));
    const double slope = static_cast<double>(to.top - from.top) / distance;
    std::vector<TwipPoint> path;
    for (int left = from.left; step > 0 ? left <= to.left : left >= to.left; left += step) {
        const int top = from.top + static_cast<int>(std::lround((left - from.left) * slope));
        path.push_back({left, top});
    }
    return path;
}

}  // namespace tilvora
