#pragma once

// mejautama, the main window: the table, both hands, the counters, the banner, the
// menus and the elements shown only when needed. It owns the controller, turns every user
// event into one controller call and then renders the controller's model; it holds no game
// state of its own.

#include "engine/controller.h"
#include "model/layout.h"
#include "solver/solver.h"
#include "ui/ponder_worker.h"
#include "ui/qt_host.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QPushButton;

namespace tilvora::ui {

class CardGlides;
class CardPanel;
class InfoWindow;
class KeyHolderButton;
class NextButton;
class ScreenPanel;
class StatisticsWindow;
class ReviewWindow;
class TableSurface;
class TextLabel;

// The screen as the program start reads it: the available height of the primary screen in
// device-independent pixels, 15 twips to the pixel.
ScreenMetrics currentScreenMetrics();

class MainWindow final : public QMainWindow, public HostWindow {
    Q_OBJECT

public:
    MainWindow(Storage& storage, Random& random, AppInfo app, Desktop& desktop,
               ScreenMetrics screen = currentScreenMetrics(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // Show the window maximized and run the program start (settings, the deal, the opening).
    void start();

    Controller& controller() { return m_controller; }
    const Controller& controller() const { return m_controller; }
    const QtHost& host() const { return m_host; }
    // The secondary windows, built on first use.
    InfoWindow* infoWindow();
    StatisticsWindow* statisticsWindow();
    CardPanel* card(int slot) const { return m_cards[static_cast<std::size_t>(slot)]; }

    // Whether a card is still on its way to the place the model holds.
    bool isGliding() const;
    bool isGliding(int slot) const;

    // Show the controller's model: every element laid out afresh from its design values.
    void render();

    // HostWindow
    QWidget* messageParent() override { return this; }
    void renderNow() override { render(); }
    void turnTimerFired() override;
    ReviewWindow* reviewWindow() const { return m_review; }
    // Level 3 is pondering off the window's thread.
    bool seekingMove() const { return m_searching.ponder.has_value(); }
    // Best Move or the review waits for its answer from the worker.
    bool seekingAdvice() const { return m_heldCommand.has_value(); }
    QPoint pointerTarget(const PointerAim& aim) override;
    void glideCard(int slot, const std::vector<TwipPoint>& path) override;
    void closeForQuit() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildTable();
    void buildScreenPanel();
    QAction* menuEntry(QMenu* menu, std::string_view caption, MenuCommand command,
                       const char* name);

    // Run one controller call for an event, then render. An event of the player's drops a held
    // entry; the turn timer's leaves it waiting.
    template <typename Call>
    void deliver(Call&& call, bool byPlayer = true);
    // Delivers the controller's `event` each time `sender` emits `signal`.
    template <typename Sender, typename Signal>
    void forward(Sender* sender, Signal signal, EventResult (Controller::*event)());
    void forwardKey(QKeyEvent* event);
    // Best Move and the review: shown now when their answer needs no search, else held until
    // the worker has found it (any other event first drops it).
    void askSolver(MenuCommand command);
    // What the solver is to find on the worker, so that the window never waits for it: level
    // 3's moves while the player thinks or the turn timer runs, with Best Move's answer on the
    // player's turn; at every level, Best Move's answer and the review once the Help menu opens
    // or an entry asks. A tick that comes before the computer's move is found is held until it
    // is.
    void searchAhead();
    void stopSearching();
    void foundAhead(std::uint64_t job, Found found);
    // The held entry, once its answer needs no search.
    void showHeldEntry();

    void renderMenus();
    void renderTable();
    void renderCards();
    void renderStacking();
    void renderSecondaryWindows();
    void renderFocus();
    // The names a screen reader reads, and the announcements of what changed since the last
    // render: the selected card, the banner (or at the end, the result).
    void renderAccessibility();
    void placeCard(int slot);
    QPoint infoWindowPosition() const;
    QPoint numberOnScreen(TwipPoint cardPlace, bool topNumber) const;

    QtHost m_host;
    Controller m_controller;
    QString m_homePage;

    // Menus.
    QMenu* m_fileMenu = nullptr;
    QAction* m_newGame = nullptr;
    QAction* m_exit = nullptr;
    std::array<QAction*, 2> m_playerLevel{};
    std::array<QAction*, 3> m_computerLevel{};
    QAction* m_helpScreen = nullptr;
    QAction* m_screen = nullptr;
    QAction* m_howTo = nullptr;

    // The table.
    TableSurface* m_surface = nullptr;
    std::array<TextLabel*, std::size(layout::kCounterCaption)> m_counterCaptions{};
    std::array<TextLabel*, std::size(layout::kCounter)> m_counters{};
    std::array<TextLabel*, std::size(layout::kHandCaption)> m_handCaptions{};
    std::array<CardPanel*, kSlotCount> m_cards{};
    TextLabel* m_banner = nullptr;
    std::array<TextLabel*, std::size(layout::kEndLabel)> m_endLabels{};
    QPushButton* m_right = nullptr;
    QPushButton* m_left = nullptr;
    QPushButton* m_cancel = nullptr;
    KeyHolderButton* m_discard = nullptr;
    KeyHolderButton* m_keyCatcher = nullptr;

    // The tutorial's controls.
    TextLabel* m_tutorialHint = nullptr;
    NextButton* m_next = nullptr;
    QPushButton* m_stop = nullptr;
    TextLabel* m_tipsPointer = nullptr;

    ScreenPanel* m_screenPanel = nullptr;

    InfoWindow* m_info = nullptr;
    StatisticsWindow* m_stats = nullptr;
    ReviewWindow* m_review = nullptr;

    CardGlides* m_glides;

    QString m_announced;            // the banner's announcement last made
    int m_announcedSelection = -1;  // the selected card last announced

    std::vector<QWidget*> m_stackOrder;  // back to front, as last applied
    int m_infoPlacement = 0;  // the model's placement of the information window last applied
    bool m_quitting = false;
    bool m_inCloseEvent = false;

    std::unique_ptr<PonderWorker> m_worker;    // made at the first search
    Search m_searching;                        // what the job under way has yet to deliver
    std::uint64_t m_searchJob = 0;             // its number
    std::optional<SolverPosition> m_pondered;  // the position whose moves the controller holds
    bool m_tickHeld = false;                   // the timer fired while the move was sought
    bool m_adviceAsked = false;  // the Help menu opened or an entry asked since the last event
    std::optional<MenuCommand> m_heldCommand;  // Best Move or the review, its answer sought
};

}  // namespace tilvora::ui
