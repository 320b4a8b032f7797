#pragma once

// The controller: owns the game state and the window model for the life of the main window
// and runs every procedure of the game. A front end calls one method per user event (or
// timer tick) and then renders state() and model(); it never changes either itself.

#include "engine/game_state.h"
#include "engine/host.h"
#include "engine/random.h"
#include "engine/window_model.h"
#include "storage/storage.h"

#include <string>

namespace tilvora {

namespace testing {
class ControllerAccess;
}

// The screen as the program start reads it.
struct ScreenMetrics {
    double heightTwips = 768 * 15;  // the available screen height in twips
    double twipsPerPixelX = 15;
};

// Settings of the build.
struct AppInfo {
    std::string homePage;
    std::string creditLine;
};

// What became of one input event: taken, or ignored (nothing changed) with the reason.
struct EventResult {
    bool ignored = false;
    std::string reason;

    static EventResult taken() { return {}; }
    static EventResult ignoredBecause(std::string why) { return {true, std::move(why)}; }
};

enum class MenuCommand {
    PlayerLevel1,    // "&File" > "&Player Level" > "Level 1"
    PlayerLevel2,    // "Level 2"
    ComputerLevel1,  // "&File" > "&Computer Level" > "Level &1"
    ComputerLevel2,  // "Level &2"
    NewGame,         // "&New Game"
    Statistics,      // "&Statistics"
    Exit,            // "&Exit"
    About,           // "&Help" > "&About"
    Tips,            // "&Tips of Game"
    Homepage,        // "&Go to Homepage"
    HelpScreen,      // "&Help" > "Screen&Option"
    Screen,          // "Screen&Option" on the menu bar
    HowTo,           // "HowTo&Play"
};

// Character codes that keys deliver.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeySpace = 32;

class Controller {
public:
    Controller(Host& host, Storage& storage, Random& random, ScreenMetrics screen, AppInfo app);

    // The controller is the game's one owner of its state; it is never copied.
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // The program start (Form_Load): settings loaded, a game dealt and opened.
    void start();

    // Input events, as the desktop game delivers them.
    EventResult doubleClick(int slot);  // on a card or either of its numbers
    EventResult keyPress(int key);      // a key typed on whatever holds the keyboard focus
    EventResult clickRight();           // "Right/Top"
    EventResult clickLeft();            // "Left/Bottom"
    EventResult clickCancel();          // "Cancel"
    EventResult clickPassOk();          // the pass notice's "OK"
    EventResult mouseDownNext();        // the mouse button going down on "NEXT >"
    EventResult clickNext();            // "NEXT >" clicked or pressed
    EventResult clickStop();            // the tutorial's "Stop"
    EventResult clickScreenOk();        // the screen option panel's "OK"
    EventResult scroll(int value);      // the screen option scroll bar moved to value
    EventResult clickStatsOk();         // the statistics window's "OK"
    EventResult clickStatsClear();      // its "Clear"
    EventResult clickLink();            // the information window's home page link
    EventResult menu(MenuCommand command);
    EventResult closeMain();   // the main window closed by its frame
    EventResult closeInfo();   // the information window closed by its frame
    EventResult closeStats();  // the statistics window closed by its frame

    // The turn timer jam fired.
    void tick();

    const GameState& state() const { return m_state; }
    const WindowModel& model() const { return m_model; }
    const ScreenMetrics& screen() const { return m_screen; }
    const AppInfo& app() const { return m_app; }

    // F = (screen setting / 99) * 0.96 * (screen height in twips / 11520).
    double screenFactor() const;

private:
    friend class testing::ControllerAccess;  // tests reach the procedures through this

    // Program start and the deal (engine/deal.cpp).
    void Form_Load();  // the program start, run again by every restart
    void Awal();       // shuffle, deal and open the game
    void discard00();  // lay the 0-0 card and hand the turn on
    void restart();    // firstDealDone = 1, then the program start again

    // Turns and passes (engine/turns.cpp).
    void jam_Timer();        // the turn timer's tick
    void komputer();         // the computer's turn
    void computerMove();     // choose, uncover and lay the computer's card
    void playerPassCheck();  // after the computer's card: must the player pass?
    void ctrcom_Click();     // the pass notice's OK
    void closePassNotice();  // hide the notice and its OK, nothing counted
    void lastmove();         // after every computer turn and the player's pass
    void handOverToComputer();

    // The end of a game and leaving one (engine/ending.cpp).
    void player_akhir();    // after the player's card: a win, or the computer's turn
    void computer_akhir();  // the computer has laid its last card
    void deadlock();        // neither side can move
    void Hitung();          // both hand sums
    void akhirmain();       // show the end of the game and stop play
    void abandonRunningGame();  // the abort notice and a loss, while a game runs
    void BukaCover();       // uncover the card in currentSlot

    // The player's move and the Gaple choice (table/player_move.cpp).
    EventResult k_DblClick(int slot);
    EventResult mulai_Click();
    EventResult mulai_KeyPress(int key);
    void hilang_KeyPress(int key);
    bool isGapleCard(int slot) const;
    void openGapleChoice(int slot, bool withTips);
    void closeGapleChoice();
    void kiri_Click();
    void kanan_Click();
    void canc_Click();
    void layGapleCard();

    // The tutorial (guidance/tutorial.cpp).
    void StartTutorial();
    void NextStep();
    void cmdHow_MouseDown();  // the glide will start on "NEXT >"
    void DemoTick();
    void StopTutorial();
    void EndTutorial();  // how_hilang
    void MouseMv();
    void MoveMouse(float x, float y, const PointerAim& aim);

    // Menus, the information window, statistics and the screen option panel
    // (engine/windows.cpp).
    void setPlayerLevel(int level);
    void setComputerLevel(int level);
    void saveSettings();
    void ShowTips();
    void ShowAbout();
    void OpenHomePage();
    void stat_Click();
    void ShowStatistics();
    void hapusrec_Click();
    void tutuprec_Click();
    void releaseMainWindow();  // input back once neither the pass notice nor statistics is open
    void OpenScreenPanel();
    void CloseScreenPanel();
    void scrctrl_Change(int value);

    // Shared steps.
    bool layCurrentCard();  // stop the timer, Cocok, and the glide hint; true when laid
    void startTimer(int intervalMs);
    void stopTimer();
    void showMessage(const std::string& text);
    void recordResult(int mode);
    void showBanner(std::string text);  // the turn banner, ". Click Next" added in the tutorial
    std::string turnText(const std::string& text) const;
    EventResult guard(bool mainWindowEvent) const;  // refuse events that cannot arrive now
    // Run `procedure` for an event on an element, unless the event cannot arrive now or the
    // element is not shown.
    EventResult deliver(bool mainWindowEvent, bool shown, const char* whyNotShown,
                        void (Controller::*procedure)());

    Host& m_host;
    Storage& m_storage;
    Random& m_random;
    ScreenMetrics m_screen;
    AppInfo m_app;

    GameState m_state;
    WindowModel m_model;

    int m_messageDepth = 0;        // a modal message is open: no other event may run a rule
    bool m_exiting = false;        // the program is ending: nothing more runs
    bool m_settingsUnsaved = false;  // a level or screen change could not be written
    bool m_pointerFromNextButton = true;  // the next glide starts on "NEXT >"
    int m_lastDemoSlot = -1;
    bool m_lastDemoTopNumber = true;
    bool m_demoTopNumber = true;
};

}  // namespace tilvora
