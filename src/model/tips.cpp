#include "model/tips.h"

#include "model/texts.h"

#include <cassert>

namespace tilvora::tips {

namespace {

std::string digit(int number)
{
    return std::to_string(number);
}

// A card's number, 0..6, as its one digit.
char numberDigit(int number)
{
    assert(number >= 0 && number <= 6);
    return static_cast<char>('0' + number);
}

// GeneralTip's text before the active numbers, its line breaks written out.
static_assert(kLineBreak == '\r');
constexpr std::string_view kGeneralTipText =
    " You can discard your card either by double-clicking it"
    " or select by pushing the 'p' key then push the Enter or Space key to discard."
    " Computer will automatically react to your move.\r"
    "You can also make computer's cards invisible by changing the Player Level to Level 2.\r"
    "The card you can move is a card whose at least one of its numbers matches one of "
    "the active numbers on the table.";

std::string withHeader(std::string_view text)
{
    std::string tip(kHeader);
    tip += text;
    return tip;
}

// Appended piece by piece: these tips are written on every move, and a temporary string
// for each piece would cost an allocation.
void appendActiveNumbers(std::string& tip, std::string_view lead, int activeNumber0,
                         int activeNumber1)
{
    tip += lead;
    tip += numberDigit(activeNumber0);
    tip += " and ";
    tip += numberDigit(activeNumber1);
    tip += '.';
}

std::string activeNumbersAre(int activeNumber0, int activeNumber1)
{
    std::string text;
    appendActiveNumbers(text, " The active numbers are ", activeNumber0, activeNumber1);
    return text;
}

}  // namespace

void GeneralTip(std::string& tipText, int activeNumber0, int activeNumber1)
{
    tipText += kGeneralTipText;
    appendActiveNumbers(tipText, " The active numbers now are ", activeNumber0, activeNumber1);
}

std::string openingTip()
{
    return withHeader("The 0-0 card has been automatically discarded. ");
}

std::string computerPassTip(int activeNumber0, int activeNumber1)
{
    return withHeader(" Computer has no card which matches the active numbers on the table.") +
           activeNumbersAre(activeNumber0, activeNumber1);
}

void appendPlayerPassTip(std::string& tipText, int activeNumber0, int activeNumber1)
{
    tipText += " You have no card which matches the active numbers on the table.";
    appendActiveNumbers(tipText, " The active numbers are ", activeNumber0, activeNumber1);
}

std::string computerMovesAgainTip()
{
    return withHeader("Computer has moved its card again as you passed. ");
}

std::string playerWinsTip()
{
    return withHeader(std::string("You have no more card left, so you win this game.") + kLineBreak +
                      "Start a new game by selecting the Menu button.");
}

std::string computerWinsTip()
{
    return withHeader(std::string("Computer has no more card left, so Computer wins this game.") +
                      kLineBreak + "Start a new game by selecting the Menu button.");
}

std::string deadlockTip()
{
    return withHeader(
        " Both you and Computer have no matching card. This is a deadlock, and the game is over."
        " The winner is the one who has less sum of numbers of the cards left. But if this sum is"
        " equal, the one who has less pieces of card left is the winner.");
}

std::string gapleChoiceTip(int activeNumber0, int activeNumber1)
{
    std::string tip(kHeader);
    tip += " You can make Computer in difficult situation by imposing GAPLE, ";
    tip += "that is the situation when the two active numbers are the same.";
    tip += "The active numbers now are " + digit(activeNumber0) + " and " + digit(activeNumber1) + ".";
    tip += kLineBreak;
    tip += "Push the button corresponding to the number you want to be the active number.";
    tip += " Or alternatively you can directly push the number key on the keyboard.";
    tip += kLineBreak;
    tip += "You can also cancel making GAPLE by pushing the Cancel button or directly pushing the "
           "Cancel key on the keyboard.";
    return tip;
}

std::string demonstratedCardTip(int topNumber, int bottomNumber)
{
    return "You have just discarded card " + digit(topNumber) + "-" + digit(bottomNumber) + ". " +
           "Now computer's turn to discard his card.";
}

}  // namespace tilvora::tips

namespace tilvora::tips {

std::string bestMoveTip(bool playerWins, int low, int high, int end, int winningCards,
                        int fittingCards)
{
    const std::string card = digit(low) + "-" + digit(high);
    const std::string atEnd = std::string(end == 0 ? texts::kRightTop : texts::kLeftBottom);
    const std::string of = " of your " + digit(fittingCards) + " fitting card"
                           + (fittingCards == 1 ? "" : "s");
    if (playerWins) {
        return "With best play you win: lay " + card + " at " + atEnd + "; " + digit(winningCards)
               + of + (winningCards == 1 ? " wins." : " win.");
    }
    return "With best play the computer wins: " + card + " at " + atEnd
           + " leaves it the fewest winning answers, and none" + of + " wins.";
}

}  // namespace tilvora::tips
