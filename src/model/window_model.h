#pragma once

// What the main window and its two secondary windows show: visibility, texts, colours,
// enabled and checked flags, and positions in design twips. The front ends render it and never
// change it; only the rules write it. Texts that belong to the game (the banner, the
// tips, the counters) live in GameState.

#include "model/layout.h"
#include "model/texts.h"
#include "model/tips.h"
#include "model/types.h"

#include <array>
#include <string>
#include <vector>

namespace tilvora {

// The element holding the keyboard focus: the Discard button mulai ("begin"), the key catcher
// hilang ("gone") or the tutorial's NEXT button cmdHow.
enum class Focus { None, Mulai, Hilang, CmdHow };

enum class InfoMode { About, Tips, Pass };

struct CardView {
    TwipPoint place;  // left and top edges
    bool shown = false;
    Colour topColour = Colour::Green;
    Colour bottomColour = Colour::Green;
};

struct TimerView {
    bool running = false;
    int interval = layout::kTurnInterval;  // ms
};

// The "Right/Top" (kanan) and "Left/Bottom" (kiri) buttons, "Cancel" and the red arrow are
// shown exactly while the choice is open.
struct GapleChoiceView {
    bool open = false;
    std::string leftCaption{texts::tr(texts::kLeftBottom)};
    std::string rightCaption{texts::tr(texts::kRightTop)};
};

// "You Have:", "Computer Has:", both hand sums and the result line are shown together.
struct EndLabelsView {
    bool shown = false;
    std::string result;  // texts::resultText of the game's outcome
    bool deadlockShown = false;
};

// The menu entries that can be disabled.
struct MenuView {
    bool file = true;     // "&File"
    bool scr = true;      // "Screen&Option" on the menu bar
    bool helpscr = true;  // "Screen&Option" under "&Help"
    bool how = true;      // "HowTo&Play"
};

// infoWindow: the About box, the tips window and the pass notice. Its place is in twips: from
// the screen's top-left corner in About and Tips mode; in Pass mode in design twips of the main
// window's client area (beside the end-0 card), to be scaled like the table. The window goes
// to its place each time `placement` changes, and stays where it is otherwise.
struct InfoWindowView {
    bool shown = false;
    InfoMode mode = InfoMode::About;
    std::string title{texts::tr(texts::kAboutTitle)};
    std::string heading;
    std::string body;
    bool bodyShown = false;
    bool okShown = false;
    TwipPoint place = layout::kInfoWindowHome;
    bool fresh = true;  // never shown, or closed by its frame since: the About box goes home
    int placement = 0;

    void placeAgain() { ++placement; }

    // Show the tips text under its heading: as the tips window, or with an OK as the pass notice.
    // The caller has set the place.
    void showTips(InfoMode tipsOrPass, const std::string& tipText)
    {
        fresh = false;
        shown = true;
        mode = tipsOrPass;
        title = texts::tr(texts::kTipsTitle);
        bodyShown = true;
        body = tipText;
        heading = texts::tr(tips::kWindowHeading);
        okShown = tipsOrPass == InfoMode::Pass;
    }
};

// kalahmenang ("lose, win"), the statistics window.
struct StatisticsView {
    bool shown = false;
    std::string wins{texts::kNoCount};
    std::string loses{texts::kNoCount};
    std::string pwins{texts::kNoShare};
    std::string ploses{texts::kNoShare};
};

// The review of the last game: a window of its own with one line a move.
struct ReviewView {
    bool shown = false;
    std::vector<std::string> lines;
};

struct WindowModel {
    std::array<CardView, kSlotCount> cards{};
    std::vector<int> stacking;  // the 28 slots, back to front

    bool bannerShown = false;   // tanda ("sign"), showing GameState::statusText
    bool bannerInFront = true;  // the screen option panel sends it behind everything
    EndLabelsView endLabels;
    std::array<TwipPoint, 2> connectors{layout::kConnectorParking[0],
                                        layout::kConnectorParking[1]};  // hubung ("join")
    TimerView timer;                                                    // jam

    // mulai, zero-size, its caption always texts::kDiscard; hidden once a game has ended
    bool discardShown = true;
    Focus focus = Focus::Mulai;
    bool mainEnabled = true;  // false while the pass notice or the statistics window is open
    GapleChoiceView gapleChoice;

    // The check marks on "Level 1" or "Level 2" and on "Level &1" or "Level &2".
    PlayerLevel playerLevel = PlayerLevel::Level1;
    ComputerLevel computerLevel = ComputerLevel::Level1;
    MenuView menus;

    int screenSetting = layout::kScreenSettingMax;  // the screen option scroll bar
    double scaleFactor = 1.0;  // F in force: a design value v is shown at v * F / 15 pixels
    bool screenPanelOpen = false;

    InfoWindowView infoWindow;
    StatisticsView statistics;
    ReviewView review;
};

// Input back to the main window once neither the pass notice nor the statistics window holds
// it. The turn timer runs on under the statistics window, so a pass notice may open behind it;
// whichever of the two closes first leaves the main window held by the other.
inline void releaseMainWindow(WindowModel& model)
{
    const bool passNoticeOpen = model.infoWindow.shown && model.infoWindow.okShown;
    model.mainEnabled = !passNoticeOpen && !model.statistics.shown;
}

// Lay the table out at factor F; a pass notice shown beside the table goes with it.
inline void setScaleFactor(WindowModel& model, double factor)
{
    InfoWindowView& notice = model.infoWindow;
    if (notice.shown && notice.mode == InfoMode::Pass && factor != model.scaleFactor)
        notice.placeAgain();
    model.scaleFactor = factor;
}

}  // namespace tilvora
