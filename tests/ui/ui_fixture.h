#pragma once

// What the desktop game's tests share: a desktop that never blocks, a game in a temporary data
// folder with a fixed seed, a first-fit player that drives either the bare controller or the
// real widgets, and the search for seeds that reach a wanted position.

#include "engine/controller.h"
#include "model/random.h"
#include "storage/storage.h"
#include "support/fakes.h"
#include "support/first_fit.h"
#include "support/scratch_folder.h"
#include "ui/card_panel.h"
#include "ui/info_window.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"
#include "ui/scaling.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tilvora::testing {

inline const AppInfo kTestApp{"https://example.org/tilvora", "Tilvora for the tests"};

// Answers every message box at once and records what the host asked of the desktop.
class FakeDesktop final : public ui::Desktop {
public:
    struct Message {
        QString title;
        QString text;
    };

    void showMessage(QWidget*, const QString& title, const QString& text) override
    {
        messages.push_back({title, text});
        if (whileOpen)
            whileOpen(text);
    }
    void setCursorPos(const QPoint& global) override { pointer.push_back(global); }
    void openUrl(const QUrl& url) override { urls.push_back(url); }
    void quitApplication() override { ++quits; }

    QStringList texts() const
    {
        QStringList all;
        for (const Message& message : messages)
            all << message.text;
        return all;
    }

    std::vector<Message> messages;
    std::function<void(const QString&)> whileOpen;  // runs while a box is "open"
    std::vector<QPoint> pointer;
    std::vector<QUrl> urls;
    int quits = 0;
};

// The game's two files in a folder of their own.
struct DataFolder {
    ScratchFolder dir;
    FileStorage storage{dir.dataPaths()};
};

// A screen on which the layout shows at its design size: the factor is 1 at the setting 99.
inline constexpr ScreenMetrics kDesignScreen{11520 / 0.96, 15};

// The desktop game on a temporary data folder with a fixed seed; not yet started.
struct TestGame {
    explicit TestGame(std::uint64_t seed, AppInfo app = kTestApp,
                      ScreenMetrics screen = ui::currentScreenMetrics())
        : random(seed), window(data.storage, random, std::move(app), desktop, screen)
    {
    }

    const GameState& state() const { return window.controller().state(); }
    const WindowModel& model() const { return window.controller().model(); }
    double factor() const { return model().scaleFactor; }

    template <typename T = QWidget>
    T* element(const QString& name) const
    {
        return window.findChild<T*>(name);
    }

    DataFolder data;
    SeededRandom random;
    FakeDesktop desktop;
    ui::MainWindow window;
};

// ---- The first-fit player -------------------------------------------------------------------

enum class Situation { PlayerToMove, PassNotice, ComputerPending, GameOver };

inline Situation situationOf(const Controller& controller)
{
    const GameState& state = controller.state();
    const WindowModel& model = controller.model();
    if (state.gameOver)
        return Situation::GameOver;
    if (model.infoWindow.shown && model.infoWindow.okShown)
        return Situation::PassNotice;
    if (model.timer.running)
        return Situation::ComputerPending;
    return Situation::PlayerToMove;
}

// The actions the first-fit player takes, on the bare controller or on the widgets.
class Driver {
public:
    virtual ~Driver() = default;
    virtual const Controller& controller() const = 0;
    virtual void doubleClick(int slot) = 0;
    virtual void clickRight() = 0;
    virtual void passOk() = 0;
    virtual void tick() = 0;

    // One step of the game: the player's card, the pass notice's OK or the computer's tick.
    void advance()
    {
        switch (situationOf(controller())) {
        case Situation::PassNotice:
            passOk();
            break;
        case Situation::ComputerPending:
            tick();
            break;
        case Situation::PlayerToMove:
            if (auto slot = firstFittingSlot(controller().state())) {
                doubleClick(*slot);
                if (controller().model().gapleChoice.open)
                    clickRight();
            }
            break;
        case Situation::GameOver:
            break;
        }
    }
};

class ControllerDriver final : public Driver {
public:
    explicit ControllerDriver(std::uint64_t seed)
        : m_random(seed),
          m_controller(m_host, m_data.storage, m_random, ui::currentScreenMetrics(), kTestApp)
    {
        m_controller.start();
    }

    const Controller& controller() const override { return m_controller; }
    Controller& controller() { return m_controller; }
    void doubleClick(int slot) override { m_controller.doubleClick(slot); }
    void clickRight() override { m_controller.clickRight(); }
    void passOk() override { m_controller.clickPassOk(); }
    void tick() override { m_controller.tick(); }

private:
    RecordingHost m_host;
    DataFolder m_data;
    SeededRandom m_random;
    Controller m_controller;
};

// Drives the real widgets: double-clicks on card panels, clicks on buttons, the timer's slot.
class WidgetDriver final : public Driver {
public:
    explicit WidgetDriver(TestGame& game) : m_game(game) {}

    const Controller& controller() const override { return m_game.window.controller(); }
    void doubleClick(int slot) override
    {
        QTest::mouseDClick(m_game.window.card(slot), Qt::LeftButton);
    }
    void clickRight() override
    {
        QTest::mouseClick(m_game.element<QPushButton>("kanan"), Qt::LeftButton);
    }
    void passOk() override
    {
        QTest::mouseClick(m_game.window.infoWindow()->okButton(), Qt::LeftButton);
    }
    void tick() override { m_game.window.turnTimerFired(); }

private:
    TestGame& m_game;
};

struct Position {
    std::uint64_t seed = 0;
    int steps = 0;  // first-fit steps from the start
};

// The first seed whose game, played first-fit, reaches a position where `wanted` holds.
inline std::optional<Position> findPosition(const std::function<bool(const Controller&)>& wanted,
                                            std::uint64_t firstSeed = 1, int seeds = 400)
{
    for (std::uint64_t seed = firstSeed; seed < firstSeed + static_cast<std::uint64_t>(seeds);
         ++seed) {
        ControllerDriver driver(seed);
        for (int steps = 0; steps < 200 && situationOf(driver.controller()) != Situation::GameOver;
             ++steps) {
            if (wanted(driver.controller()))
                return Position{seed, steps};
            driver.advance();
        }
    }
    return std::nullopt;
}

// Replays a found position on the widgets of a started game.
inline void replay(TestGame& game, const Position& position)
{
    WidgetDriver driver(game);
    for (int i = 0; i < position.steps; ++i)
        driver.advance();
}

inline bool playerToMove(const Controller& controller)
{
    return situationOf(controller) == Situation::PlayerToMove;
}

// A menu entry of the main window by its name.
inline QAction* action(TestGame& game, const char* name)
{
    return game.window.findChild<QAction*>(QString::fromLatin1(name));
}

// The slot that holds the 0-0 card.
inline int slotOfDoubleZero(const GameState& state)
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (state.cards[slot].topNumber == 0 && state.cards[slot].bottomNumber == 0)
            return slot;
    }
    return -1;
}

// Where a design rectangle shows at factor F.
inline QRect scaledRect(TwipPoint place, int width, int height, double factor)
{
    return ui::toPixels(layout::Rect{place.left, place.top, width, height}, factor);
}

inline QRect cardRect(TwipPoint place, double factor)
{
    return scaledRect(place, layout::kCardWidth, layout::kCardHeight, factor);
}

// ---- Tables of design places ----------------------------------------------------------------
// Each row is tagged with an element's name and gives its design left, top, width and height
// in twips, written out as the design has them, not read from the layout.

inline void addDesignColumns()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
}

inline void designRow(const char* name, int left, int top, int width, int height)
{
    QTest::newRow(name) << left << top << width << height;
}

// Where a design rectangle shows at a factor of 1: each value to the nearest pixel.
inline QRect atDesignSize(int left, int top, int width, int height)
{
    const auto pixels = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

// The current row's design rectangle as it shows at a factor of 1.
inline QRect designRectOfRow()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    return atDesignSize(left, top, width, height);
}

// The element of `window` that the current row names, or null.
inline const QWidget* elementOfRow(const QWidget* window)
{
    return window->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
}

}  // namespace tilvora::testing
