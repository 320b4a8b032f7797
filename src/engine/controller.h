#pragma once

// The controller: the one way into the game for the life of the main window. A front end
// calls one method per user event (or timer tick) and then renders state() and model(); it
// never changes either itself. Each event is guarded here (the program ending, an open
// message, a main window that refuses input, an element that is not shown) and handed to the
// subsystem that owns it.

#include "computer/best_play.h"
#include "engine/game.h"
#include "model/game_state.h"
#include "model/host.h"
#include "model/input.h"
#include "model/random.h"
#include "model/setup.h"
#include "model/window_model.h"
#include "storage/storage.h"

#include <memory>
#include <optional>
#include <vector>

namespace tilvora {

enum class MenuCommand {
    PlayerLevel1,    // "&File" > "&Player Level" > "Level 1"
    PlayerLevel2,    // "Level 2"
    ComputerLevel1,  // "&File" > "&Computer Level" > "Level &1"
    ComputerLevel2,  // "Level &2"
    ComputerLevel3,  // "Level &3"
    NewGame,         // "&New Game"
    Statistics,      // "&Statistics"
    Exit,            // "&Exit"
    About,           // "&Help" > "&About"
    Tips,            // "&Tips of Game"
    Homepage,        // "&Go to Homepage"
    HelpScreen,      // "&Help" > "Screen&Option"
    Screen,          // "Screen&Option" on the menu bar
    HowTo,           // "HowTo&Play"
    BestMove,        // "&Help" > "&Best Move"
    Review,          // "&Help" > "&Review Last Game"
};

class Controller {
public:
    Controller(Host& host, Storage& storage, Random& random, ScreenMetrics screen, AppInfo app);
    // A controller over a game that its owner keeps, e.g. a test's position set up by hand.
    explicit Controller(Game& game);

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
    EventResult closeMain();    // the main window closed by its frame
    EventResult closeInfo();    // the information window closed by its frame
    EventResult closeStats();   // the statistics window closed by its frame
    EventResult closeReview();  // the review window closed by its frame

    // The turn timer jam fired; ignored while it is stopped or a message is open.
    EventResult tick();

    const GameState& state() const { return m_game.state(); }
    const WindowModel& model() const { return m_game.model(); }
    const ScreenMetrics& screen() const { return m_game.screen(); }
    const AppInfo& app() const { return m_game.app(); }

    // F = (screen setting / 99) * 0.96 * (screen height in twips / 11520).
    double screenFactor() const;

    // What level 3 may solve ahead now, for BestPlay::ponder on a thread of a front end that
    // must not wait: the computer to move when its move is due at the turn timer's next tick,
    // else the player to move on the player's turn. Empty when the computer does not play level
    // 3 or the game is over.
    std::optional<SolverPosition> positionToPonder() const;
    // The moves that pondering found, for the computer's turns of this game: its move is then
    // taken from them when the position is the same (the same move as solving it then).
    void takeMovesFoundAhead(std::vector<MoveFoundAhead> moves);
    // Whether the computer's move in `position` is among the moves taken.
    bool hasMoveFoundAhead(const SolverPosition& position) const;

    // What Best Move and the review would solve if asked now, for a front end to find off
    // its window's thread: Best Move's position on the player's turn, the game the review
    // shows. Empty for what needs no search or is found already.
    std::optional<SolverPosition> positionToAdvise() const;
    std::optional<MoveLog> gameToReview() const;
    // Answers so found. Each is used only for the position or game it answers, and shows
    // what solving it then would.
    void takeBestMoveFoundAhead(BestMoveFoundAhead found);
    void takeReviewFoundAhead(ReviewFoundAhead found);
    // Whether menu(command) would search on the caller's thread now.
    bool searchesNow(MenuCommand command) const;

private:
    EventResult guard(bool mainWindowEvent) const;  // refuse events that cannot arrive now
    // Run `step` for an event on an element, unless the event cannot arrive now or the
    // element is not shown.
    template <typename Step>
    EventResult deliver(bool mainWindowEvent, bool shown, const char* whyNotShown, Step&& step);
    void leave();  // Exit and the main window's frame: the abort notice, then the end

    std::unique_ptr<Game> m_ownGame;
    Game& m_game;
    bool m_exiting = false;  // the program is ending: nothing more runs
};

}  // namespace tilvora
