#include "model/tips.h"

#include "model/texts.h"

#include <cassert>

namespace tilvora::tips {

namespace {

using texts::tr;

// ---- The texts ----------------------------------------------------------------------------

// GeneralTip's three lines, then the active numbers.
constexpr std::string_view kGeneralHowTo = N_(
    "You can discard your card either by double-clicking it or select by pushing the 'p' key "
    "then push the Enter or Space key to discard. Computer will automatically react to your move.");
constexpr std::string_view kGeneralLevel =
    N_("You can also make computer's cards invisible by changing the Player Level to Level 2.");
constexpr std::string_view kGeneralMatch =
    N_("The card you can move is a card whose at least one of its numbers matches one of the "
       "active numbers on the table.");
constexpr std::string_view kActiveNumbersNow = N_(
    // TRANSLATORS: {1} and {2} are the active numbers, digits 0 to 6.
    "The active numbers now are {1} and {2}.");
constexpr std::string_view kActiveNumbersAre = N_(
    // TRANSLATORS: {1} and {2} are the active numbers, digits 0 to 6.
    "The active numbers are {1} and {2}.");

constexpr std::string_view kOpening = N_("The 0-0 card has been automatically discarded.");
constexpr std::string_view kComputerResponds =
    N_("And computer has responded. It is now your turn to move your card.");
constexpr std::string_view kComputerNoCard =
    N_("Computer has no card which matches the active numbers on the table.");
constexpr std::string_view kPlayerNoCard =
    N_("You have no card which matches the active numbers on the table.");
constexpr std::string_view kComputerMovesAgain =
    N_("Computer has moved its card again as you passed.");
constexpr std::string_view kPlayerWins = N_("You have no more card left, so you win this game.");
constexpr std::string_view kComputerWins =
    N_("Computer has no more card left, so Computer wins this game.");
constexpr std::string_view kStartNewGame = N_("Start a new game by selecting the Menu button.");
constexpr std::string_view kDeadlock =
    N_("Both you and Computer have no matching card. This is a deadlock, and the game is over. The "
       "winner is the one who has less sum of numbers of the cards left. But if this sum is equal, "
       "the one who has less pieces of card left is the winner.");
// The English text has no blank between its two sentences; a translation may well have one.
constexpr std::string_view kGapleImpose = N_(
    // TRANSLATORS: {1} and {2} are the active numbers, digits 0 to 6.
    "You can make Computer in difficult situation by imposing GAPLE, that is the situation when "
    "the two active numbers are the same.The active numbers now are {1} and {2}.");
constexpr std::string_view kGapleChoose =
    N_("Push the button corresponding to the number you want to be the active number. Or "
       "alternatively you can directly push the number key on the keyboard.");
constexpr std::string_view kGapleCancel =
    N_("You can also cancel making GAPLE by pushing the Cancel button or directly pushing the "
       "Cancel key on the keyboard.");
// Best Move's answer, by the count of the player's fitting cards. Who wins decides the
// sentence and, when the player does, whether one of those cards wins or more.
constexpr PluralText kBestMoveYouWinOne{NP_(
    // TRANSLATORS: Best Move when one of the player's cards keeps the win: {1} is the card
    // ("2-5"), {2} its end ("Right/Top" or "Left/Bottom"), {3} the number of winning cards (1)
    // and {4} the number of the player's cards that fit, which chooses the form.
    "With best play you win: lay {1} at {2}; {3} of your {4} fitting card wins.",
    "With best play you win: lay {1} at {2}; {3} of your {4} fitting cards wins.")};
constexpr PluralText kBestMoveYouWinSeveral{NP_(
    // TRANSLATORS: Best Move when two or more of the player's cards keep the win: {1} is the
    // card ("2-5"), {2} its end, {3} the number of winning cards and {4} the number of the
    // player's cards that fit, which chooses the form.
    "With best play you win: lay {1} at {2}; {3} of your {4} fitting card win.",
    "With best play you win: lay {1} at {2}; {3} of your {4} fitting cards win.")};
constexpr PluralText kBestMoveComputerWins{NP_(
    // TRANSLATORS: Best Move when the computer wins whatever the player lays: {1} is the card
    // ("2-5"), {2} its end ("Right/Top" or "Left/Bottom"), {3} the number of the player's
    // cards that fit, which chooses the form.
    "With best play the computer wins: {1} at {2} leaves it the fewest winning answers, and "
    "none of your {3} fitting card wins.",
    "With best play the computer wins: {1} at {2} leaves it the fewest winning answers, and "
    "none of your {3} fitting cards wins.")};
constexpr std::string_view kComputerHasMoved = N_("Computer has moved its card.");
constexpr std::string_view kDemonstratedCard = N_(
    // TRANSLATORS: {1}-{2} is the card just laid, as digits (4-0).
    "You have just discarded card {1}-{2}. Now computer's turn to discard his card.");

// ---- Building them ------------------------------------------------------------------------

// A card's number, 0..6, as its one digit.
char numberDigit(int number)
{
    assert(number >= 0 && number <= 6);
    return static_cast<char>('0' + number);
}

// Appended in place: these tips are written on every move, and a temporary string for each
// piece would cost an allocation.
void appendWithNumbers(std::string& tip, std::string_view pattern, int number0, int number1)
{
    const char digits[2] = {numberDigit(number0), numberDigit(number1)};
    texts::appendFormatted(tip, tr(pattern),
                           {std::string_view(&digits[0], 1), std::string_view(&digits[1], 1)});
}

void appendText(std::string& tip, std::string_view msgid)
{
    tip += tr(msgid);
}

}  // namespace

std::string header()
{
    std::string tip;
    startAfresh(tip);
    return tip;
}

void startAfresh(std::string& tipText)
{
    tipText.assign(tr(kHeaderLine));
    tipText += kLineBreak;
    tipText += kLineBreak;
}

void GeneralTip(std::string& tipText, int activeNumber0, int activeNumber1)
{
    tipText += ' ';
    appendText(tipText, kGeneralHowTo);
    tipText += kLineBreak;
    appendText(tipText, kGeneralLevel);
    tipText += kLineBreak;
    appendText(tipText, kGeneralMatch);
    tipText += ' ';
    appendWithNumbers(tipText, kActiveNumbersNow, activeNumber0, activeNumber1);
}

std::string openingTip()
{
    std::string tip = header();
    appendText(tip, kOpening);
    tip += ' ';
    return tip;
}

void appendComputerResponds(std::string& tipText)
{
    appendText(tipText, kComputerResponds);
}

std::string computerPassTip(int activeNumber0, int activeNumber1)
{
    std::string tip = header();
    tip += ' ';
    appendText(tip, kComputerNoCard);
    tip += ' ';
    appendWithNumbers(tip, kActiveNumbersAre, activeNumber0, activeNumber1);
    return tip;
}

void appendPlayerPassTip(std::string& tipText, int activeNumber0, int activeNumber1)
{
    tipText += ' ';
    appendText(tipText, kPlayerNoCard);
    tipText += ' ';
    appendWithNumbers(tipText, kActiveNumbersAre, activeNumber0, activeNumber1);
}

std::string computerMovesAgainTip()
{
    std::string tip = header();
    appendText(tip, kComputerMovesAgain);
    tip += ' ';
    return tip;
}

std::string playerWinsTip()
{
    std::string tip = header();
    appendText(tip, kPlayerWins);
    tip += kLineBreak;
    appendText(tip, kStartNewGame);
    return tip;
}

std::string computerWinsTip()
{
    std::string tip = header();
    appendText(tip, kComputerWins);
    tip += kLineBreak;
    appendText(tip, kStartNewGame);
    return tip;
}

std::string deadlockTip()
{
    std::string tip = header();
    tip += ' ';
    appendText(tip, kDeadlock);
    return tip;
}

std::string gapleChoiceTip(int activeNumber0, int activeNumber1)
{
    std::string tip = header();
    tip += ' ';
    appendWithNumbers(tip, kGapleImpose, activeNumber0, activeNumber1);
    tip += kLineBreak;
    appendText(tip, kGapleChoose);
    tip += kLineBreak;
    appendText(tip, kGapleCancel);
    return tip;
}

void appendComputerHasMoved(std::string& tipText)
{
    appendText(tipText, kComputerHasMoved);
    tipText += ' ';
}

std::string demonstratedCardTip(int topNumber, int bottomNumber)
{
    std::string tip;
    appendWithNumbers(tip, kDemonstratedCard, topNumber, bottomNumber);
    return tip;
}

std::string bestMoveTip(bool playerWins, int low, int high, int end, int winningCards,
                        int fittingCards)
{
    const std::string card = std::to_string(low) + "-" + std::to_string(high);
    const std::string_view atEnd = tr(end == 0 ? texts::kRightTop : texts::kLeftBottom);
    const std::string winning = std::to_string(winningCards);
    const std::string fitting = std::to_string(fittingCards);
    const auto fittingCount = static_cast<unsigned long>(fittingCards);
    if (!playerWins)
        return texts::formatted(tr(kBestMoveComputerWins, fittingCount), {card, atEnd, fitting});
    return texts::formatted(
        tr(winningCards == 1 ? kBestMoveYouWinOne : kBestMoveYouWinSeveral, fittingCount),
        {card, atEnd, winning, fitting});
}

}  // namespace tilvora::tips
