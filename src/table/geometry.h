#pragma once

// Where cards lie on the table, in design twips (1440 per inch, 15 per pixel at 96 dpi),
// measured from the top-left corner of the main window's client area.

#include "engine/types.h"

namespace tilvora::geometry {

// A card panel and the places of its two numbers inside it.
inline constexpr int kCardWidth = 495;
inline constexpr int kCardHeight = 1095;
inline constexpr int kTopNumberOffset = 240;
inline constexpr int kBottomNumberOffset = 720;

// The two hands: the player's row along the bottom, the computer's along the top.
inline constexpr int kHandLeft = 3360;
inline constexpr int kHandPitch = 600;
inline constexpr int kPlayerRowTop = 9400;
inline constexpr int kComputerRowTop = 240;

// The line of cards: columns -2..+2 and positions 0 (bottom) to 13 (top) within a column.
inline constexpr int kCentreColumnLeft = 6840;
inline constexpr int kColumnPitch = 960;
inline constexpr int kBottomPositionTop = 7920;
inline constexpr int kPositionPitch = 480;

// The opening 0-0 card lies in column 0 at position 6.
inline constexpr int kOpeningColumn = 0;
inline constexpr int kOpeningPosition = 6;

// The two corner connectors, parked in their box off the table between games.
inline constexpr TwipPoint kConnectorParking[2] = {{14040, 1800}, {14040, 2280}};

// A glide shorter than this horizontal distance is skipped: its step could not advance.
inline constexpr int kMinimumGlideDistance = 5;

constexpr TwipPoint handPlace(int slot)
{
    return slot <= kPlayerSlots.last
               ? TwipPoint{kHandLeft + kHandPitch * slot, kPlayerRowTop}
               : TwipPoint{kHandLeft + kHandPitch * (slot - kComputerSlots.first), kComputerRowTop};
}

constexpr TwipPoint tablePlace(int column, int position)
{
    return {kCentreColumnLeft + kColumnPitch * column, kBottomPositionTop - kPositionPitch * position};
}

}  // namespace tilvora::geometry
