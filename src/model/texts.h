#pragma once

// Every text the system shows, defined once: window titles, captions, button captions, menu
// entries, messages, banners and end-of-game and statistics labels. Both front ends read them
// from here; the tips are composed in model/tips.h. A "&" in a caption marks the access key.

#include "model/types.h"

#include <string>
#include <string_view>

namespace tilvora::texts {

// ---- Window titles ------------------------------------------------------------------------

inline constexpr std::string_view kMainTitle = "Tilvora";     // mejautama
inline constexpr std::string_view kMessageTitle = "Tilvora";  // every message box
inline constexpr std::string_view kAboutTitle = "About this program";
inline constexpr std::string_view kTipsTitle = "Tips of Game";  // the tips and the pass notice
inline constexpr std::string_view kStatisticsTitle = "Game Statistics";

// ---- Menus --------------------------------------------------------------------------------

inline constexpr std::string_view kMenuFile = "&File";
inline constexpr std::string_view kMenuPlayerLevel = "&Player Level";
inline constexpr std::string_view kMenuPlayerLevel1 = "Level 1";
inline constexpr std::string_view kMenuPlayerLevel2 = "Level 2";
inline constexpr std::string_view kMenuComputerLevel = "&Computer Level";
inline constexpr std::string_view kMenuComputerLevel1 = "Level &1";
inline constexpr std::string_view kMenuComputerLevel2 = "Level &2";
inline constexpr std::string_view kMenuComputerLevel3 = "Level &3";
inline constexpr std::string_view kMenuNewGame = "&New Game";
inline constexpr std::string_view kMenuStatistics = "&Statistics";
inline constexpr std::string_view kMenuExit = "&Exit";
inline constexpr std::string_view kMenuHelp = "&Help";
inline constexpr std::string_view kMenuAbout = "&About";
inline constexpr std::string_view kMenuTips = "&Tips of Game";
inline constexpr std::string_view kMenuHomepage = "&Go to Homepage";
inline constexpr std::string_view kMenuScreen = "Screen&Option";  // on the bar and under Help
inline constexpr std::string_view kMenuHowTo = "HowTo&Play";
inline constexpr std::string_view kMenuBestMove = "&Best Move";
inline constexpr std::string_view kMenuReview = "&Review Last Game";

// ---- The review of the last game ----------------------------------------------------------

inline constexpr std::string_view kReviewTitle = "Review of the Last Game";
inline constexpr std::string_view kReviewNoGame =
    "No game has ended yet: the review lists the moves of a game once it has ended.";
inline constexpr std::string_view kReviewYou = "You";
inline constexpr std::string_view kReviewComputer = "Computer";
inline constexpr std::string_view kReviewLaid = " laid ";
inline constexpr std::string_view kReviewAt = " at ";
inline constexpr std::string_view kReviewYouPass = "You passed";
inline constexpr std::string_view kReviewComputerPasses = "Computer passed";
inline constexpr std::string_view kReviewYouWin = "you win";
inline constexpr std::string_view kReviewComputerWins = "the computer wins";
inline constexpr std::string_view kReviewBefore = " before, ";
inline constexpr std::string_view kReviewAfter = " after.";
inline constexpr std::string_view kReviewMistake = " A mistake: ";
inline constexpr std::string_view kReviewWouldHaveKept = " would have kept the win.";

// ---- The table's captions -----------------------------------------------------------------

inline constexpr std::string_view kRestOfCard = "Rest of Card";  // Label1(0), Label1(1)
inline constexpr std::string_view kNoOfPass = "No. of Pass";     // Label1(2), Label1(3)
inline constexpr std::string_view kComputersCards = "Computer's Cards";  // Label7(0)
inline constexpr std::string_view kYourCards = "Your Cards";             // Label7(1)

// akhir(0..2): the deadlock line and the captions of the two hand sums.
inline constexpr std::string_view kDeadlock = "DEADLOCK!";
inline constexpr std::string_view kYouHave = "You Have:";
inline constexpr std::string_view kComputerHas = "Computer Has:";
// akhir(5), the result line.
inline constexpr std::string_view kYouWin = "You win";
inline constexpr std::string_view kYouLose = "You lose";

// ---- Buttons ------------------------------------------------------------------------------

inline constexpr std::string_view kRightTop = "Right/Top";      // kanan
inline constexpr std::string_view kLeftBottom = "Left/Bottom";  // kiri
inline constexpr std::string_view kCancel = "Cancel";           // canc
inline constexpr std::string_view kGapleButtonPrefix = "Gaple  ";  // then the number it makes
inline constexpr std::string_view kDiscard = "Discard";         // mulai
inline constexpr std::string_view kNext = "NEXT >";             // cmdHow
inline constexpr std::string_view kStop = "Stop";               // cmdCL
inline constexpr std::string_view kOk = "OK";                   // ctrcom, cmdscreen, tutuprec
inline constexpr std::string_view kClear = "Clear";             // hapusrec

// ---- The tutorial's and the screen option panel's labels ----------------------------------

inline constexpr std::string_view kTutorialHint = " Click NEXT to go to the following step";
inline constexpr std::string_view kTipsPointer = "See Tips of Game for Help";  // gttip
inline constexpr std::string_view kScreenControl = "SCREEN CONTROL";
inline constexpr std::string_view kScreenMinMax = "    Min                 Max      ";

// ---- The information window ---------------------------------------------------------------

inline constexpr std::string_view kLinkPrefix = "Click:  ";  // before the home page address
inline constexpr std::string_view kEmblemZero = "0";
inline constexpr std::string_view kEmblemGaple = "Gaple";

// ---- The statistics window ----------------------------------------------------------------

inline constexpr std::string_view kWon = "Won:";    // Label2
inline constexpr std::string_view kLost = "Lost:";  // Label3
inline constexpr std::string_view kNoCount = "0";
inline constexpr std::string_view kNoShare = "0%";

// ---- Banners (tanda) ----------------------------------------------------------------------

inline constexpr std::string_view kYourTurn = "Your Turn";
inline constexpr std::string_view kComputersTurn = "Computer's Turn";
inline constexpr std::string_view kClickNextSuffix = ". Click Next";  // added in the tutorial
inline constexpr std::string_view kComputerPassesBanner = "Computer Passes!";
inline constexpr std::string_view kYouPass = "You Pass!";
inline constexpr std::string_view kComputersTurnClickNext = "Computer's turn. Click Next";
inline constexpr std::string_view kComputersTurnAgain = "Computer's turn again. Wait!";
inline constexpr std::string_view kGapleChooseOne = "'Gaple!'   Choose One";

// ---- Messages -----------------------------------------------------------------------------

inline constexpr std::string_view kStartingMessage = "Starting with discarding 0-0 card.";
inline constexpr std::string_view kAbortMessage = "Aborting makes you lose this game";
inline constexpr std::string_view kComputerPassesMessage = "Computer Passes. It is now your turn.";
inline constexpr std::string_view kResetMessage = "No. of Game has reached 999. Reset to 0 again.";

// ---- Texts of the state -------------------------------------------------------------------

// The words of a message.
constexpr std::string_view messageText(MessageId message)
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

// The words of a banner; `clickNext` is the tutorial's version of a turn's banner.
inline std::string bannerText(Banner banner, bool clickNext)
{
    switch (banner) {
    case Banner::None:
        break;
    case Banner::YourTurn:
        return std::string(kYourTurn) + std::string(clickNext ? kClickNextSuffix : "");
    case Banner::ComputersTurn:
        return std::string(kComputersTurn) + std::string(clickNext ? kClickNextSuffix : "");
    case Banner::ComputerPasses:
        return std::string(kComputerPassesBanner);
    case Banner::YouPass:
        return std::string(kYouPass);
    case Banner::ComputersTurnAgain:
        return std::string(clickNext ? kComputersTurnClickNext : kComputersTurnAgain);
    case Banner::GapleChoice:
        return std::string(kGapleChooseOne);
    }
    return {};
}

// The result line akhir(5) for how the game ended; empty while it runs or once abandoned.
constexpr std::string_view resultText(Outcome outcome)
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

}  // namespace tilvora::texts
