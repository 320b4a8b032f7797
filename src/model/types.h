#pragma once

// Small value types shared by every subsystem of the core.

#include <cassert>

namespace tilvora {

inline constexpr int kSlotCount = 28;
inline constexpr int kHandSize = 14;

// In the computer player's working values a number is 0..6 and 7 means none.
inline constexpr int kNone = 7;

// keyboardSlot values with a meaning of their own.
inline constexpr int kNoSelection = 15;         // nothing selected
inline constexpr int kSelectionAfterPass = 13;  // set at a deal and after every pass

// Where a card is: in its owner's hand or laid on the table.
enum class CardState { OnTable, InHand };

// In the counters side 0 is the computer and side 1 the player.
enum class Side : int { Computer = 0, Player = 1 };

// The player's level: at level 2 the computer's cards lie covered.
enum class PlayerLevel { Level1, Level2 };
// The computer's level: level 1 lays the first card that fits, level 2 plays by its rules,
// level 3 plays best (it wins whenever it can).
enum class ComputerLevel { Level1, Level2, Level3 };

// The number a level goes by in the menus and the settings file.
constexpr int levelNumber(PlayerLevel level)
{
    return level == PlayerLevel::Level1 ? 1 : 2;
}
constexpr int levelNumber(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::Level1:
        return 1;
    case ComputerLevel::Level2:
        return 2;
    case ComputerLevel::Level3:
        return 3;
    }
    return 2;
}

// How a game ended; None while it runs and before any deal.
enum class Outcome { None, Won, Lost, DeadlockWon, DeadlockLost, Abandoned };

// Whether the outcome counts as the player's win.
constexpr bool playerWon(Outcome outcome)
{
    return outcome == Outcome::Won || outcome == Outcome::DeadlockWon;
}

// Which banner tanda is up; its words are GameState::statusText.
enum class Banner {
    None,                // nothing written yet
    YourTurn,            // "Your Turn"
    ComputersTurn,       // "Computer's Turn"
    ComputerPasses,      // "Computer Passes!"
    YouPass,             // "You Pass!"
    ComputersTurnAgain,  // after the player's pass
    GapleChoice,         // "'Gaple!'   Choose One"
};

// The modal messages of the system.
enum class MessageId {
    Starting,        // the deal begins with the 0-0 card
    Abort,           // a running game is abandoned
    ComputerPasses,  // the computer cannot move
    CountsReset,     // the results counts reached 999 games
};

// End 0 is the "Right/Top" end of the line, end 1 the "Left/Bottom" end.
inline constexpr int kEnd0 = 0;
inline constexpr int kEnd1 = 1;

// The slots of one hand, both bounds included.
struct SlotRange {
    int first;
    int last;
};

inline constexpr SlotRange kPlayerSlots{0, 13};
inline constexpr SlotRange kComputerSlots{14, 27};

constexpr SlotRange slotsOf(Side side)
{
    return side == Side::Player ? kPlayerSlots : kComputerSlots;
}

constexpr Side ownerOf(int slot)
{
    assert(slot >= 0 && slot < kSlotCount);
    return slot <= kPlayerSlots.last ? Side::Player : Side::Computer;
}

// Two values kept per side, read and written by Side.
template <typename T>
struct PerSide {
    T computer{};
    T player{};

    constexpr T& operator[](Side side) { return side == Side::Player ? player : computer; }
    friend constexpr bool operator==(const PerSide&, const PerSide&) = default;
    constexpr const T& operator[](Side side) const
    {
        return side == Side::Player ? player : computer;
    }
};

// A point in design twips.
struct TwipPoint {
    int left = 0;
    int top = 0;

    friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};

// The colour of a card number: light green (192, 255, 192) or red (255, 0, 0).
enum class Colour { Green, Red };

}  // namespace tilvora
