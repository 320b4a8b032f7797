#pragma once

// The situation tips: every text that tipText takes, in one place. A line break in a tip is
// the single character 13. Each text is a message id (model/catalogue.h), written in the
// player's language; the line breaks and the blanks between texts are the tips' own.

#include "model/catalogue.h"

#include <string>
#include <string_view>

namespace tilvora::tips {

inline constexpr char kLineBreak = '\r';

// "Tips for this situation:" and two line breaks; most situations start afresh with it.
inline constexpr std::string_view kHeaderLine = N_("Tips for this situation:");

// The heading line of the tips window and the pass notice (two blanks after "GAME").
inline constexpr std::string_view kWindowHeading =
    N_("TIPS OF GAME  (The content of help below changes according to the situation)");

// The header line and its two line breaks, in the player's language.
std::string header();

// Start tipText afresh with the header, in the buffer it already has.
void startAfresh(std::string& tipText);

// GeneralTip (gnr): append the general tip, naming the two active numbers.
void GeneralTip(std::string& tipText, int activeNumber0, int activeNumber1);

// The opening: header and "The 0-0 card has been automatically discarded. ".
std::string openingTip();
// Appended when the player held the 0-0 card and the computer answers next.
void appendComputerResponds(std::string& tipText);

// The computer cannot move and passes.
std::string computerPassTip(int activeNumber0, int activeNumber1);
// Appended when the player has no card to answer the computer's card.
void appendPlayerPassTip(std::string& tipText, int activeNumber0, int activeNumber1);
// The pass notice confirmed: the computer moves again.
std::string computerMovesAgainTip();

std::string playerWinsTip();
std::string computerWinsTip();
std::string deadlockTip();

// The Gaple choice opened by a double-click.
std::string gapleChoiceTip(int activeNumber0, int activeNumber1);

// Best Move on the player's turn, in one sentence: who wins under best play, the card to lay
// (its numbers, the smaller first) and its end (kEnd0 or kEnd1), and how many of the player's
// fitting cards keep the win.
std::string bestMoveTip(bool playerWins, int low, int high, int end, int winningCards,
                        int fittingCards);
// Best Move asked when the player is not to lay a card.
inline constexpr std::string_view kBestMoveNotYourTurn =
    N_("Best Move can only help when it is your turn to lay a card.");

// The tutorial: "NEXT >" lets the computer move ("Computer has moved its card. ").
void appendComputerHasMoved(std::string& tipText);
// The tutorial: the demonstrated card has been laid.
std::string demonstratedCardTip(int topNumber, int bottomNumber);

}  // namespace tilvora::tips
