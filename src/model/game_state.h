#pragma once

// The state of one game: the 28 cards in their slots, the two ends of the line, the counters,
// the flags and the texts of the banner and the tips. There is exactly one such object, owned
// by the controller; nothing else keeps a copy.

#include "model/layout.h"
#include "model/types.h"

#include <array>
#include <string>

namespace tilvora {

struct Card {
    int topNumber = 0;
    int bottomNumber = 0;
    int cardState = kInHand;
    bool coverShown = false;  // only the computer's slots 14..27 ever set it

    bool isDouble() const { return topNumber == bottomNumber; }
    bool carries(int number) const { return topNumber == number || bottomNumber == number; }
    bool inHand() const { return cardState == kInHand; }
};

// The how-to-play tutorial's flags and its pointer glide, in pointer units.
struct TutorialState {
    bool tutorialOn = false;
    int tutorialFresh = 0;
    int demoComputerNext = 0;
    int demoRunning = 0;
    int openingJustLaid = 1;
    int computerTurnHeld = 0;
    double pointerStartX = layout::kNextButtonPointerX;  // a glide begun with the mouse
    double pointerStartY = layout::kNextButtonPointerY;
    double pointerOffsetX = 0;
    double pointerOffsetY = 0;
    int pointerStep = 0;
    // Where the next glide starts: on "NEXT >", or where the last one left the pointer, on
    // the number of lastDemoSlot as it lay in the hand then.
    bool pointerFromNextButton = true;
    int lastDemoSlot = -1;
    bool lastDemoTopNumber = true;
    bool demoTopNumber = true;  // the glide under way aims at the top number
};

struct GameState {
    std::array<Card, kSlotCount> cards{};

    // Per end (kEnd0, kEnd1).
    std::array<int, 2> activeNumber{0, 0};
    std::array<int, 2> endCardSlot{0, 0};
    std::array<int, 2> armLength{0, 0};

    PerSide<int> cardsLeft{kHandSize, kHandSize};  // "Rest of Card"
    PerSide<int> passCount{};                      // "No. of Pass"
    PerSide<int> handSum{};

    int gameOver = 0;
    int cardWasLaid = 0;
    int currentSlot = 0;
    int keyboardSlot = kSelectionAfterPass;
    int firstDealDone = 0;

    // Ask the next placement for end 1 ("Left/Bottom").
    int end1RequestedByPlayer = 0;
    int end1RequestedByComputer = 0;

    // Set from the player's card (or the player's 0-0 opening, or the pass notice's OK) until
    // the computer's turn starts; the player's card input is refused meanwhile.
    bool computerReplyPending = false;

    std::string statusText;  // the banner
    std::string tipText;     // the tips text; a line break is the single character 13

    TutorialState tutorial;

    // NoMatchingCard: 1 when no card in hand in slots from..to carries either active number,
    // else 0.
    int NoMatchingCard(int from, int to) const;
    int NoMatchingCard(Side side) const;

    // Whether the card fits at least one end (carries either active number).
    bool fits(int slot) const;

    // The number of cards in hand in a side's slots.
    int cardsInHand(Side side) const;

    // The sum of both numbers of every card in hand in a side's slots.
    int sumInHand(Side side) const;
};

}  // namespace tilvora
