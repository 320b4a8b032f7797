#include "table/placement.h"

#include "table/geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tilvora {

ArmPlace armPlace(int end, int n)
{
    assert(n >= 1);
    ArmPlace place;
    if (end == kEnd0) {
        // Up the centre column above the opening card, down column +1, up column +2.
        if (n <= 7) {
            place = {0, n + 6, true, {}, {}};
        } else if (n <= 21) {
            place = {1, 21 - n, false, {}, {}};
            if (n == 8)
                place.connector = 0, place.connectorPlace = {7320, 2280};
        } else {
            place = {2, n - 22, true, {}, {}};
            if (n == 22)
                place.connector = 1, place.connectorPlace = {8280, 8160};
        }
    } else {
        // Down the centre column below the opening card, up column -1, down column -2.
        if (n <= 6) {
            place = {0, 6 - n, false, {}, {}};
        } else if (n <= 20) {
            place = {-1, n - 7, true, {}, {}};
            if (n == 7)
                place.connector = 1, place.connectorPlace = {6360, 8160};
        } else {
            place = {-2, 34 - n, false, {}, {}};
            if (n == 21)
                place.connector = 0, place.connectorPlace = {5400, 2280};
        }
    }
    return place;
}

void bringToFront(WindowModel& model, int slot)
{
    std::erase(model.stacking, slot);
    model.stacking.push_back(slot);
}

void sendToBack(WindowModel& model, int slot)
{
    std::erase(model.stacking, slot);
    model.stacking.insert(model.stacking.begin(), slot);
}

Placement Cocok(GameState& state, WindowModel& model)
{
    const int slot = state.currentSlot;
    Card& card = state.cards[slot];

    int end;
    if (card.carries(state.activeNumber[kEnd0]) && state.end1RequestedByPlayer == 0 &&
        state.end1RequestedByComputer == 0) {
        end = kEnd0;
    } else if (card.carries(state.activeNumber[kEnd1])) {
        end = kEnd1;
    } else {
        state.cardWasLaid = 0;
        return {};
    }

    const int n = ++state.armLength[end];
    const ArmPlace place = armPlace(end, n);
    if (place.upward)
        bringToFront(model, slot);
    else
        sendToBack(model, slot);

    for (int touched : {slot, state.endCardSlot[end]}) {
        model.cards[touched].topColour = Colour::Green;
        model.cards[touched].bottomColour = Colour::Green;
    }

    if (place.connector)
        model.connectors[*place.connector] = place.connectorPlace;

    // The matching number goes on the half towards the previous card.
    const int matching = state.activeNumber[end];
    if (place.upward ? card.topNumber == matching : card.bottomNumber == matching)
        std::swap(card.topNumber, card.bottomNumber);
    state.activeNumber[end] = place.upward ? card.topNumber : card.bottomNumber;

    state.cardWasLaid = 1;
    card.cardState = kOnTable;
    state.end1RequestedByPlayer = 0;

    Placement placement{true, end, model.cards[slot].place,
                        geometry::tablePlace(place.column, place.position)};
    model.cards[slot].place = placement.to;
    state.endCardSlot[end] = slot;
    return placement;
}

std::vector<TwipPoint> glidePath(TwipPoint from, TwipPoint to)
{
    const int distance = to.left - from.left;
    if (std::abs(distance) < geometry::kMinimumGlideDistance)
        return {};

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
