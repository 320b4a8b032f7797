#pragma once

// Every text the system shows, defined once: window titles, captions, button captions, menu
// entries, messages, banners and end-of-game and statistics labels. Both front ends read them
// from here; the tips are composed in model/tips.h. A "&" in a caption marks the access key.
// Each is an English message id (model/catalogue.h): whoever shows one shows texts::tr of it.

#include "model/catalogue.h"
#include "model/types.h"

#include <string>
#include <string_view>

namespace tilvora::texts {

// ---- Window titles ------------------------------------------------------------------------

inline constexpr std::string_view kMainTitle = N_("Tilvora");     // mejautama
inline constexpr std::string_view kMessageTitle = N_("Tilvora");  // every message box
inline constexpr std::string_view kAboutTitle = N_("About this program");
inline constexpr std::string_view kTipsTitle = N_("Tips of Game");  // the tips and the pass notice
inline constexpr std::string_view kStatisticsTitle = N_("Game Statistics");
// The About window's heading, unless the build sets a credit line of its own.
inline constexpr std::string_view kDefaultCreditLine =
    N_("Tilvora 1.0 - gaple for one player, by the Tilvora developers");

// ---- Menus --------------------------------------------------------------------------------

inline constexpr std::string_view kMenuFile = N_("&File");
inline constexpr std::string_view kMenuPlayerLevel = N_("&Player Level");
inline constexpr std::string_view kMenuPlayerLevel1 = N_("Level 1");
inline constexpr std::string_view kMenuPlayerLevel2 = N_("Level 2");
inline constexpr std::string_view kMenuComputerLevel = N_("&Computer Level");
inline constexpr std::string_view kMenuComputerLevel1 = N_("Level &1");
inline constexpr std::string_view kMenuComputerLevel2 = N_("Level &2");
inline constexpr std::string_view kMenuComputerLevel3 = N_("Level &3");
inline constexpr std::string_view kMenuNewGame = N_("&New Game");
inline constexpr std::string_view kMenuStatistics = N_("&Statistics");
inline constexpr std::string_view kMenuExit = N_("&Exit");
inline constexpr std::string_view kMenuHelp = N_("&Help");
inline constexpr std::string_view kMenuAbout = N_("&About");
inline constexpr std::string_view kMenuTips = N_("&Tips of Game");
inline constexpr std::string_view kMenuHomepage = N_("&Go to Homepage");
inline constexpr std::string_view kMenuScreen = N_("Screen&Option");  // on the bar and under Help
inline constexpr std::string_view kMenuHowTo = N_("HowTo&Play");
inline constexpr std::string_view kMenuBestMove = N_("&Best Move");
inline constexpr std::string_view kMenuReview = N_("&Review Last Game");

// ---- The review of the last game ----------------------------------------------------------

inline constexpr std::string_view kReviewTitle = N_("Review of the Last Game");
inline constexpr std::string_view kReviewNoGame =
    N_("No game has ended yet: the review lists the moves of a game once it has ended.");
// Who wins under best play, for {4} and {5} of a review line.
inline constexpr std::string_view kReviewYouWin = N_("you win");
inline constexpr std::string_view kReviewComputerWins = N_("the computer wins");
// One review line a move, by who moved and what, with or without the mistake that it was.
inline constexpr std::string_view kReviewYouLaid = N_(
    // TRANSLATORS: {1} is the move's number, {2} the card laid ("2-5"), {3} the end it went to
    // ("Right/Top" or "Left/Bottom"), {4} and {5} who wins under best play before and after the
    // move ("you win" or "the computer wins").
    "{1}. You laid {2} at {3}: {4} before, {5} after.");
inline constexpr std::string_view kReviewComputerLaid = N_(
    // TRANSLATORS: {1} is the move's number, {2} the card laid ("2-5"), {3} the end it went to
    // ("Right/Top" or "Left/Bottom"), {4} and {5} who wins under best play before and after the
    // move ("you win" or "the computer wins").
    "{1}. Computer laid {2} at {3}: {4} before, {5} after.");
inline constexpr std::string_view kReviewYouLaidMistake = N_(
    // TRANSLATORS: {1} to {5} as in "{1}. You laid {2} at {3}: ..."; {6} is the card that would
    // have kept the win and {7} its end.
    "{1}. You laid {2} at {3}: {4} before, {5} after. A mistake: {6} at {7} would have kept the "
    "win.");
inline constexpr std::string_view kReviewComputerLaidMistake = N_(
    // TRANSLATORS: {1} to {5} as in "{1}. Computer laid {2} at {3}: ..."; {6} is the card that
    // would have kept the win and {7} its end.
    "{1}. Computer laid {2} at {3}: {4} before, {5} after. A mistake: {6} at {7} would have "
    "kept the win.");
inline constexpr std::string_view kReviewYouPassed = N_(
    // TRANSLATORS: {1} is the move's number, {2} and {3} who wins under best play before and
    // after the pass ("you win" or "the computer wins").
    "{1}. You passed: {2} before, {3} after.");
inline constexpr std::string_view kReviewComputerPassed = N_(
    // TRANSLATORS: {1} is the move's number, {2} and {3} who wins under best play before and
    // after the pass ("you win" or "the computer wins").
    "{1}. Computer passed: {2} before, {3} after.");

// ---- The table's captions -----------------------------------------------------------------

inline constexpr std::string_view kRestOfCard = N_("Rest of Card");          // Label1(0), Label1(1)
inline constexpr std::string_view kNoOfPass = N_("No. of Pass");             // Label1(2), Label1(3)
inline constexpr std::string_view kComputersCards = N_("Computer's Cards");  // Label7(0)
inline constexpr std::string_view kYourCards = N_("Your Cards");             // Label7(1)

// akhir(0..2): the deadlock line and the captions of the two hand sums.
inline constexpr std::string_view kDeadlock = N_("DEADLOCK!");
inline constexpr std::string_view kYouHave = N_("You Have:");
inline constexpr std::string_view kComputerHas = N_("Computer Has:");
// akhir(5), the result line.
inline constexpr std::string_view kYouWin = N_("You win");
inline constexpr std::string_view kYouLose = N_("You lose");

// ---- Buttons ------------------------------------------------------------------------------

inline constexpr std::string_view kRightTop = N_("Right/Top");      // kanan
inline constexpr std::string_view kLeftBottom = N_("Left/Bottom");  // kiri
inline constexpr std::string_view kCancel = N_("Cancel");           // canc
// A translator's note sits inside N_(), before the text, where xgettext finds it however the
// line is laid out.
inline constexpr std::string_view kGapleButton = N_(
    // TRANSLATORS: {1} is the number both ends show once it is pressed.
    "Gaple  {1}");
inline constexpr std::string_view kDiscard = N_("Discard");  // mulai
inline constexpr std::string_view kNext = N_("NEXT >");      // cmdHow
inline constexpr std::string_view kStop = N_("Stop");        // cmdCL
inline constexpr std::string_view kOk = N_("OK");            // ctrcom, cmdscreen, tutuprec
inline constexpr std::string_view kClear = N_("Clear");      // hapusrec

// ---- The tutorial's and the screen option panel's labels ----------------------------------

inline constexpr std::string_view kTutorialHint = N_(" Click NEXT to go to the following step");
inline constexpr std::string_view kTipsPointer = N_("See Tips of Game for Help");  // gttip
inline constexpr std::string_view kScreenControl = N_("SCREEN CONTROL");
inline constexpr std::string_view kScreenMinMax = N_("    Min                 Max      ");

// ---- The information window ---------------------------------------------------------------

inline constexpr std::string_view kLink = N_(
    // TRANSLATORS: {1} is the home page address.
    "Click:  {1}");
inline constexpr std::string_view kEmblemZero = "0";
inline constexpr std::string_view kEmblemGaple = N_("Gaple");

// ---- The statistics window ----------------------------------------------------------------

inline constexpr std::string_view kWon = N_("Won:");    // Label2
inline constexpr std::string_view kLost = N_("Lost:");  // Label3
inline constexpr std::string_view kNoCount = "0";
inline constexpr std::string_view kNoShare = "0%";
inline constexpr std::string_view kShare = N_(
    // TRANSLATORS: {1} is a whole number of per cent, 0 to 100.
    "{1}%");

// ---- Banners (tanda) ----------------------------------------------------------------------

inline constexpr std::string_view kYourTurn = N_("Your Turn");
inline constexpr std::string_view kComputersTurn = N_("Computer's Turn");
// The tutorial's versions of the two turns' banners.
inline constexpr std::string_view kYourTurnClickNext = N_("Your Turn. Click Next");
inline constexpr std::string_view kComputersTurnTutorial = N_("Computer's Turn. Click Next");
inline constexpr std::string_view kComputerPassesBanner = N_("Computer Passes!");
inline constexpr std::string_view kYouPass = N_("You Pass!");
inline constexpr std::string_view kComputersTurnClickNext = N_("Computer's turn. Click Next");
inline constexpr std::string_view kComputersTurnAgain = N_("Computer's turn again. Wait!");
inline constexpr std::string_view kGapleChooseOne = N_("'Gaple!'   Choose One");

// ---- Messages -----------------------------------------------------------------------------

inline constexpr std::string_view kStartingMessage = N_("Starting with discarding 0-0 card.");
inline constexpr std::string_view kAbortMessage = N_("Aborting makes you lose this game");
inline constexpr std::string_view kComputerPassesMessage =
    N_("Computer Passes. It is now your turn.");
inline constexpr std::string_view kResetMessage =
    N_("No. of Game has reached 999. Reset to 0 again.");

// ---- What a screen reader says ------------------------------------------------------------
// Never shown: the names of the elements and the announcements of the banner
// (model/accessible_texts.h builds them).

inline constexpr std::string_view kSpokenYourCard = N_(
    // TRANSLATORS: a card of the player's hand; {1} is its top number, {2} its bottom one.
    "Your card {1} and {2}");
inline constexpr std::string_view kSpokenYourCardSelected = N_(
    // TRANSLATORS: the card that Enter or Space lays (its numbers are red); {1} is its top
    // number, {2} its bottom one.
    "Your card {1} and {2}, selected");
inline constexpr std::string_view kSpokenComputersCard = N_(
    // TRANSLATORS: a card of the computer's hand, face up; {1} and {2} are its numbers.
    "Computer's card {1} and {2}");
inline constexpr std::string_view kSpokenCoveredCard = N_("Computer's card, covered");
inline constexpr std::string_view kSpokenTableCard = N_(
    // TRANSLATORS: a card laid in the line of play; {1} and {2} are its numbers.
    "Card on the table {1} and {2}");
inline constexpr std::string_view kSpokenTable = N_(
    // TRANSLATORS: {1} and {2} are the active numbers at the two ends of the line, 0 to 6.
    "Table, the active numbers are {1} and {2}");
inline constexpr std::string_view kSpokenComputersCardsLeft = N_(
    // TRANSLATORS: {1} is how many cards the computer still holds.
    "Computer's cards left: {1}");
inline constexpr std::string_view kSpokenYourCardsLeft = N_(
    // TRANSLATORS: {1} is how many cards the player still holds.
    "Your cards left: {1}");
inline constexpr std::string_view kSpokenComputersPasses = N_(
    // TRANSLATORS: {1} is how many times the computer has passed in this game.
    "Computer's passes: {1}");
inline constexpr std::string_view kSpokenYourPasses = N_(
    // TRANSLATORS: {1} is how many times the player has passed in this game.
    "Your passes: {1}");
inline constexpr std::string_view kSpokenYourSum = N_(
    // TRANSLATORS: at the end of a game; {1} is the sum of the numbers left in the player's hand.
    "Your cards add up to {1}");
inline constexpr std::string_view kSpokenComputersSum = N_(
    // TRANSLATORS: at the end of a game; {1} is the sum of the numbers left in the computer's
    // hand.
    "Computer's cards add up to {1}");
inline constexpr std::string_view kSpokenHandKeys =
    N_("P selects the next card of your hand, Enter or Space lays it.");
inline constexpr std::string_view kSpokenGapleChoice = N_("Gaple choice");
inline constexpr std::string_view kSpokenGapleKeys = N_(
    // TRANSLATORS: {1} and {2} are the numbers of the two Gaple buttons, 0 to 6.
    "Type {1} or {2} for the number both ends will show, Esc to cancel.");
inline constexpr std::string_view kSpokenComputerLaid = N_(
    // TRANSLATORS: announced after the computer's move; {1} and {2} are the numbers of the
    // card it laid, {3} the banner that follows, such as "Your Turn".
    "The computer laid {1} and {2}. {3}");
inline constexpr std::string_view kSpokenComputerPassed = N_(
    // TRANSLATORS: announced after the computer's pass; {1} is the banner that follows.
    "The computer passed. {1}");
inline constexpr std::string_view kSpokenGameOver = N_(
    // TRANSLATORS: announced at the end of a game; {1} is "You win" or "You lose", {2} and {3}
    // are the sums of the numbers left in the player's and the computer's hands.
    "Game over: {1}. Your cards add up to {2}, the computer's to {3}.");
inline constexpr std::string_view kSpokenDeadlockOver = N_(
    // TRANSLATORS: announced at the end of a game that neither side could go on; {1} is "You
    // win" or "You lose", {2} and {3} are the sums of the numbers left in the player's and the
    // computer's hands.
    "Deadlock: {1}. Your cards add up to {2}, the computer's to {3}.");

// ---- Texts of the state -------------------------------------------------------------------

// The words of a message, untranslated.
constexpr std::string_view messageId(MessageId message)
{
    switch (message) {
    case MessageId::Starting:
        return kStartingMessage;
    case MessageId::Abort:
        return kAbortMessage;
    case MessageId::ComputerPasses:
        return kComputerPassesMessage;
    case MessageId::CountsReset:
        break;
    }
    return kResetMessage;
}

// The words of a message in the player's language.
inline std::string_view messageText(MessageId message)
{
    return tr(messageId(message));
}

// The words of a banner, untranslated; `clickNext` is the tutorial's version of a turn's banner.
constexpr std::string_view bannerId(Banner banner, bool clickNext)
{
    switch (banner) {
    case Banner::None:
        break;
    case Banner::YourTurn:
        return clickNext ? kYourTurnClickNext : kYourTurn;
    case Banner::ComputersTurn:
        return clickNext ? kComputersTurnTutorial : kComputersTurn;
    case Banner::ComputerPasses:
        return kComputerPassesBanner;
    case Banner::YouPass:
        return kYouPass;
    case Banner::ComputersTurnAgain:
        return clickNext ? kComputersTurnClickNext : kComputersTurnAgain;
    case Banner::GapleChoice:
        return kGapleChooseOne;
    }
    return {};
}

// The words of a banner in the player's language; empty for none.
inline std::string bannerText(Banner banner, bool clickNext)
{
    const std::string_view id = bannerId(banner, clickNext);
    return std::string(id.empty() ? id : tr(id));
}

// The result line akhir(5) for how the game ended, untranslated; empty while it runs or once
// abandoned.
constexpr std::string_view resultId(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Won:
    case Outcome::DeadlockWon:
        return kYouWin;
    case Outcome::Lost:
    case Outcome::DeadlockLost:
        return kYouLose;
    case Outcome::None:
    case Outcome::Abandoned:
        break;
    }
    return {};
}

// The result line in the player's language.
inline std::string_view resultText(Outcome outcome)
{
    const std::string_view id = resultId(outcome);
    return id.empty() ? id : tr(id);
}

}  // namespace tilvora::texts
