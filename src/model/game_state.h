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
    CardState cardState = CardState::InHand;
    bool coverShown = false;  // only the computer's slots 14..27 ever set it

    bool isDouble() const { return topNumber == bottomNumber; }
    bool carries(int number) const { return topNumber == number || bottomNumber == number; }
    bool inHand() const { return cardState == CardState::InHand; }

    friend bool operator==(const Card&, const Card&) = default;
};

// The how-to-play tutorial's flags and its pointer glide, in pointer units.
struct TutorialState {
    bool tutorialOn = false;
    bool tutorialFresh = false;     // started, and no card demonstrated yet
    bool demoComputerNext = false;  // NEXT brings the computer's move
    bool demoRunning = false;       // a demonstrated card is on its way
    bool openingJustLaid = true;    // no card demonstrated since the 0-0 card
    bool computerTurnHeld = false;  // the turn timer's tick does not move for the computer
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

// One move of a game: a card laid at an end, or a pass.
struct LoggedMove {
    Side side = Side::Player;
    bool pass = false;
    int topNumber = 0;  // the card's numbers, as it lay in the hand
    int bottomNumber = 0;
    int end = kEnd0;

    friend bool operator==(const LoggedMove&, const LoggedMove&) = default;
};

// The moves of one game from its opening, for the review after it: the cards as the opening
// left them (the 0-0 on the table, every other card in its hand) and each move since.
struct MoveLog {
    // A game lays at most 27 cards, and no side passes twice in a row without the other
    // laying a card between.
    static constexpr int kMaxMoves = 64;

    bool started = false;
    std::array<Card, kSlotCount> opening{};
    std::array<LoggedMove, kMaxMoves> moves{};
    int count = 0;

    void start(const std::array<Card, kSlotCount>& cards)
    {
        started = true;
        opening = cards;
        count = 0;
    }
    void add(const LoggedMove& move)
    {
        if (started && count < kMaxMoves)
            moves[count++] = move;
    }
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

    bool gameOver = false;
    Outcome outcome = Outcome::None;  // how the game ended, written by the ending
    bool cardWasLaid = false;
    // The card a step chose: the last card laid or opened with, the Gaple choice's card while
    // the choice waits for its end, the tutorial's card while it is demonstrated.
    int currentSlot = 0;
    int keyboardSlot = kSelectionAfterPass;
    bool firstDealDone = false;

    // Set from the player's card (or the player's 0-0 opening, or the pass notice's OK) until
    // the computer's turn starts; the player's card input is refused meanwhile.
    bool computerReplyPending = false;

    Banner banner = Banner::None;  // which banner is up
    std::string statusText;        // its words, written with it by setBanner
    std::string tipText;           // the tips text; a line break is the single character 13

    TutorialState tutorial;

    MoveLog moveLog;        // the game under way, or just ended
    MoveLog lastEndedGame;  // the last game that ended (won, lost or a deadlock) before this one

    // Put up a banner: which one, and its words; `clickNext` asks for the tutorial's words.
    void setBanner(Banner shown, bool clickNext);

    // NoMatchingCard: true when no card in hand in slots from..to carries either active number
    // (fittingSlots of model/hand_sets.h names the cards that do).
    bool NoMatchingCard(int from, int to) const;
    bool NoMatchingCard(Side side) const;

    // The number of cards in hand in a side's slots.
    int cardsInHand(Side side) const;

    // The sum of both numbers of every card in hand in a side's slots.
    int sumInHand(Side side) const;
};

}  // namespace tilvora
