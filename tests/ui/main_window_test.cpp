// The main window against the real controller: what it shows after the start, how mouse and
// keys reach the core, the Gaple choice, the pass notice and closing.

#include "ui_fixture.h"

#include "model/layout.h"
#include "storage/results.h"
#include "ui/card_cover.h"
#include "ui/card_panel.h"
#include "ui/review_window.h"
#include "ui/statistics_window.h"
#include "ui/table_surface.h"
#include "ui/text_label.h"

#include <array>
#include <memory>
#include <optional>

#include <QAction>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>

using namespace tilvora;
using namespace tilvora::testing;

namespace {

QString counterText(TestGame& game, int index)
{
    return game.element<ui::TextLabel>(QStringLiteral("sisa(%1)").arg(index))->text();
}

Position mustFind(const std::function<bool(const Controller&)>& wanted)
{
    const auto position = findPosition(wanted);
    if (!position)
        qFatal("no seed reaches the wanted position");
    return *position;
}

// What the player can tell of a game: the messages, the end of the program, the recorded
// results, the hands and the table, the banner and which windows are open.
QStringList outcome(TestGame& game)
{
    QStringList seen = game.desktop.texts();
    const auto statistics = readStatistics(game.data.storage);
    seen << QStringLiteral("quits %1").arg(game.desktop.quits)
         << QStringLiteral("won %1 lost %2")
                .arg(QString::fromStdString(statistics ? statistics->wins : "-"),
                     QString::fromStdString(statistics ? statistics->loses : "-"))
         << QStringLiteral("tutorial %1 over %2")
                .arg(game.state().tutorial.tutorialOn)
                .arg(game.state().gameOver)
         << QString::fromStdString(game.state().statusText);
    QString cards;
    for (const Card& card : game.state().cards)
        cards += QStringLiteral("%1%2%3 ")
                     .arg(card.topNumber)
                     .arg(card.bottomNumber)
                     .arg(card.inHand() ? 'h' : 't');
    seen << cards;
    const WindowModel& model = game.model();
    seen << QStringLiteral("info %1 stats %2 panel %3 timer %4")
                .arg(model.infoWindow.shown)
                .arg(model.statistics.shown)
                .arg(model.screenPanelOpen)
                .arg(model.timer.running);
    return seen;
}

// Keys as the user types them: to whatever has the keyboard focus, else to the active window.
void type(TestGame& game, const QKeySequence& keys)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QTest::keySequence(target ? target : &game.window, keys);
}

void activate(QWidget& window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A desktop whose message boxes are real, modal ones, each answered once `whileShown` has run.
class RealMessageDesktop final : public ui::Desktop {
public:
    explicit RealMessageDesktop(FakeDesktop& record) : m_record(record) {}

    void showMessage(QWidget* parent, const QString& title, const QString& text) override
    {
        m_record.messages.push_back({title, text});
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
        QTimer::singleShot(0, &box, [this, &box] {
            boxWasActive = QTest::qWaitForWindowActive(&box) || boxWasActive;
            if (whileShown)
                whileShown();
            box.accept();
        });
        box.exec();
    }
    void setCursorPos(const QPoint& global) override { m_record.setCursorPos(global); }
    void openUrl(const QUrl& url) override { m_record.openUrl(url); }
    void quitApplication() override { m_record.quitApplication(); }

    std::function<void()> whileShown;
    bool boxWasActive = false;

private:
    FakeDesktop& m_record;
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startShowsTheDealtTableMaximized();
    void elementsShowAtTheirDesignPlaces_data();
    void elementsShowAtTheirDesignPlaces();
    void messagesShowOverWhatTheCoreHasSet();
    void menuBarHoldsTheEntriesInOrder();
    void levelTwoCoversTheComputersHand();
    void settingsFromTheFileShowInMenusAndScale_data();
    void settingsFromTheFileShowInMenusAndScale();
    void doubleClickLaysAFittingCard_data();
    void doubleClickLaysAFittingCard();
    void keyboardSelectsAndLaysACard_data();
    void keyboardSelectsAndLaysACard();
    void gapleChoice_data();
    void gapleChoice();
    void passNoticeHoldsTheMainWindow_data();
    void passNoticeHoldsTheMainWindow();
    void tutorialKeysGoToTheCoreAndThePointerFollowsTheWidgets();
    void closingDuringAGameRecordsOneLossAndQuits_data();
    void closingDuringAGameRecordsOneLossAndQuits();
    void inputWhileAMessageBoxIsOpenIsHeldBack_data();
    void inputWhileAMessageBoxIsOpenIsHeldBack();
    void levelTwoShowsEachLaidComputerCardFaceUp();
    void levelThreeSeeksItsMoveOffTheWindowThread();
    void stoppingWhilePonderingEndsCleanly_data();
    void stoppingWhilePonderingEndsCleanly();
    void reviewWindowListsTheLastGameAndScrolls();
    void bestMoveAndReviewShowWhatTheWorkerFound_data();
    void bestMoveAndReviewShowWhatTheWorkerFound();
    void stoppingWhileTheAnswerIsSoughtEndsCleanly_data();
    void stoppingWhileTheAnswerIsSoughtEndsCleanly();
    void theTurnTimerLeavesTheReviewWaiting();
    void shortcutsDoWhatTheirEntriesDo_data();
    void shortcutsDoWhatTheirEntriesDo();
    void shortcutsDoNothingWhereTheirEntriesCannot_data();
    void shortcutsDoNothingWhereTheirEntriesCannot();
    void shortcutsWaitForARealMessageBox_data();
    void shortcutsWaitForARealMessageBox();
    void howToPlaySaysItsKeyInItsTooltipOnly();
};

// At the end of the start the window is maximized, the deal shows every card at its design
// place times F and the counters say who laid the 0-0 card.
void MainWindowTest::startShowsTheDealtTableMaximized()
{
    TestGame game(7);
    game.window.start();
    QTRY_VERIFY(!game.window.isGliding());

    QVERIFY(game.window.isMaximized());
    QCOMPARE(game.window.windowTitle(), QStringLiteral("Tilvora"));

    const double available = QGuiApplication::primaryScreen()->availableGeometry().height() * 15.0;
    QCOMPARE(game.factor(), 0.96 * available / 11520);

    const QRect client = game.window.centralWidget()->rect();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        ui::CardPanel* card = game.window.card(slot);
        QVERIFY2(card->isVisible(), qPrintable(card->objectName()));
        QCOMPARE(card->geometry(), cardRect(game.model().cards[slot].place, game.factor()));
        if (slot <= kPlayerSlots.last)
            QVERIFY2(client.contains(card->geometry()), qPrintable(card->objectName()));
        QCOMPARE(card->topNumber()->text(), QString::number(game.state().cards[slot].topNumber));
        QCOMPARE(card->bottomNumber()->text(),
                 QString::number(game.state().cards[slot].bottomNumber));
    }

    const bool playerOpened = ownerOf(slotOfDoubleZero(game.state())) == Side::Player;
    QCOMPARE(counterText(game, 0), playerOpened ? QStringLiteral("14") : QStringLiteral("13"));
    QCOMPARE(counterText(game, 1), playerOpened ? QStringLiteral("13") : QStringLiteral("14"));
    QCOMPARE(counterText(game, 2), QStringLiteral("0"));
    QCOMPARE(counterText(game, 3), QStringLiteral("0"));

    auto* banner = game.element<ui::TextLabel>(QStringLiteral("tanda"));
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->text(), QString::fromStdString(game.state().statusText));
    QCOMPARE(banner->geometry(), ui::toPixels(layout::kBanner.rect, game.factor()));
    QCOMPARE(banner->font().pointSizeF(), 18 * game.factor());
    QCOMPARE(game.window.focusWidget()->objectName(), QStringLiteral("mulai"));
    QCOMPARE(game.window.focusWidget()->size(), QSize(0, 0));
}

// At a factor of 1 every element of the main window shows at its design place and size.
void MainWindowTest::elementsShowAtTheirDesignPlaces_data()
{
    addDesignColumns();
    designRow("Label1(0)", 12960, 600, 1815, 375);   // the computer's "Rest of Card"
    designRow("Label1(1)", 13080, 9840, 1695, 375);  // the player's "Rest of Card"
    designRow("Label1(2)", 360, 600, 1695, 375);     // the computer's "No. of Pass"
    designRow("Label1(3)", 360, 9840, 1695, 375);    // the player's "No. of Pass"
    designRow("sisa(0)", 14040, 990, 735, 495);
    designRow("sisa(1)", 14040, 9310, 735, 495);
    designRow("sisa(2)", 360, 990, 735, 495);
    designRow("sisa(3)", 360, 9310, 735, 495);
    designRow("Label7(0)", 12600, 960, 1455, 735);
    designRow("Label7(1)", 12600, 9480, 1455, 495);
    designRow("tanda", 840, 5640, 4815, 495);
    designRow("akhir(0)", 840, 5640, 2415, 495);
    designRow("akhir(1)", 960, 6240, 2295, 375);
    designRow("akhir(2)", 960, 6600, 2295, 375);
    designRow("akhir(3)", 3360, 6120, 735, 495);
    designRow("akhir(4)", 3360, 6600, 735, 495);
    designRow("akhir(5)", 840, 7080, 2415, 495);
    designRow("kanan", 11880, 5280, 1092, 492);
    designRow("kiri", 11880, 6240, 1092, 492);
    designRow("canc", 12600, 5880, 975, 255);
    designRow("lblHow", 600, 2280, 2535, 975);
    designRow("cmdHow", 1200, 2880, 975, 375);
    designRow("cmdCL", 2280, 2880, 495, 375);
    designRow("gttip", 600, 3240, 2535, 375);
    designRow("hilang", 15120, 10920, 75, 135);
    designRow("k(0)", 3360, 9400, 495, 1095);  // the first card of the player's row, dealt
    designRow("a(0)", 120, 240, 255, 255);     // within its card
    designRow("b(0)", 120, 720, 255, 255);
}

void MainWindowTest::elementsShowAtTheirDesignPlaces()
{
    TestGame game(1, kTestApp, kDesignScreen);
    game.window.start();
    QCOMPARE(game.factor(), 1.0);
    const QWidget* element = elementOfRow(game.window.centralWidget());
    QVERIFY(element);
    QCOMPARE(element->geometry(), designRectOfRow());
}

// The deal's message box opens over the maximized window, titled "Tilvora". At the first deal
// the scaled hands lie under it; a later deal shows its cards only once the box is answered.
void MainWindowTest::messagesShowOverWhatTheCoreHasSet()
{
    TestGame game(3);
    QList<int> cardsShownUnderTheBox;
    bool maximizedUnderTheBox = false;
    bool scaledUnderTheBox = true;
    game.desktop.whileOpen = [&](const QString& text) {
        if (text != QStringLiteral("Starting with discarding 0-0 card."))
            return;
        int shown = 0;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const ui::CardPanel* card = game.window.card(slot);
            shown += card->isVisible() ? 1 : 0;
            if (card->geometry() != cardRect(layout::handPlace(slot), game.factor()))
                scaledUnderTheBox = false;
        }
        cardsShownUnderTheBox << shown;
        maximizedUnderTheBox = game.window.isVisible() && game.window.isMaximized();
    };
    game.window.start();

    QCOMPARE(game.desktop.messages.size(), std::size_t{1});
    QCOMPARE(game.desktop.messages[0].title, QStringLiteral("Tilvora"));
    QCOMPARE(game.desktop.messages[0].text, QStringLiteral("Starting with discarding 0-0 card."));
    QCOMPARE(cardsShownUnderTheBox, QList<int>{kSlotCount});
    QVERIFY(scaledUnderTheBox);
    QVERIFY(maximizedUnderTheBox);

    action(game, "rg")->trigger();
    QCOMPARE(cardsShownUnderTheBox, (QList<int>{kSlotCount, 0}));
}

// The menu bar: "&File", "&Help" and two commands on the bar itself, captions with their access
// keys, check marks from the model, and no shortcut besides the access keys.
void MainWindowTest::menuBarHoldsTheEntriesInOrder()
{
    TestGame game(1);
    game.window.start();

    QStringList bar;
    for (QAction* entry : game.window.menuBar()->actions())
        bar << entry->text();
    QCOMPARE(bar, (QStringList{"&File", "&Help", "Screen&Option", "HowTo&Play"}));

    const QList<QAction*> top = game.window.menuBar()->actions();
    QVERIFY(top[0]->menu() && top[1]->menu());
    QVERIFY(!top[2]->menu() && !top[3]->menu());

    QStringList file;
    for (QAction* entry : top[0]->menu()->actions())
        file << entry->text();
    QCOMPARE(file, (QStringList{"&Player Level", "&Computer Level", "&New Game", "&Statistics",
                                "&Exit"}));
    QStringList playerLevels;
    for (QAction* entry : top[0]->menu()->actions()[0]->menu()->actions())
        playerLevels << entry->text();
    QCOMPARE(playerLevels, (QStringList{"Level 1", "Level 2"}));
    QStringList computerLevels;
    for (QAction* entry : top[0]->menu()->actions()[1]->menu()->actions())
        computerLevels << entry->text();
    QCOMPARE(computerLevels, (QStringList{"Level &1", "Level &2", "Level &3"}));

    QStringList help;
    for (QAction* entry : top[1]->menu()->actions())
        help << entry->text();
    QCOMPARE(help, (QStringList{"&About", "&Tips of Game", "&Go to Homepage", "Screen&Option",
                                "&Best Move", "&Review Last Game"}));

    QVERIFY(action(game, "pl1")->isChecked());
    QVERIFY(!action(game, "pl2")->isChecked());
    QVERIFY(action(game, "cl1")->isChecked());
    QVERIFY(!action(game, "cl2")->isChecked());
    QVERIFY(!action(game, "cl3")->isChecked());

    // Beside the access keys, three entries have the desktop's usual keys, and only they.
    QMap<QString, QKeySequence> shortcuts;
    for (QAction* entry : game.window.findChildren<QAction*>()) {
        if (!entry->shortcut().isEmpty())
            shortcuts.insert(entry->objectName(), entry->shortcut());
    }
    QCOMPARE(shortcuts,
             (QMap<QString, QKeySequence>{{"rg", QKeySequence(QStringLiteral("Ctrl+N"))},
                                          {"exit", QKeySequence(QStringLiteral("Ctrl+Q"))},
                                          {"how", QKeySequence(QStringLiteral("F1"))}}));

    // A level change moves the check mark, restarts the game and keeps the window maximized.
    action(game, "cl2")->trigger();
    QVERIFY(!action(game, "cl1")->isChecked());
    QVERIFY(action(game, "cl2")->isChecked());
    QVERIFY(game.window.isMaximized());
    action(game, "cl3")->trigger();
    QVERIFY(!action(game, "cl2")->isChecked());
    QVERIFY(action(game, "cl3")->isChecked());
    QCOMPARE(game.data.storage.readSettings().value_or(""), std::string("1/3/99\r\n"));
    QVERIFY(game.window.menuBar()->isVisible());
}

// At player level 2 each computer's card in hand shows its cover in front of its numbers;
// the player's cards never do.
void MainWindowTest::levelTwoCoversTheComputersHand()
{
    TestGame game(5);
    game.window.start();
    for (int slot = 0; slot < kSlotCount; ++slot)
        QVERIFY(!game.window.card(slot)->cover()->isVisible());

    action(game, "pl2")->trigger();
    QVERIFY(action(game, "pl2")->isChecked());
    int covered = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        ui::CardPanel* card = game.window.card(slot);
        const bool expected = slot >= kComputerSlots.first && game.state().cards[slot].inHand();
        QCOMPARE(card->cover()->isVisible(), expected);
        if (expected) {
            ++covered;
            QCOMPARE(card->cover()->geometry(), card->rect());
            // In front of both numbers.
            const QObjectList& children = card->children();
            QVERIFY(children.indexOf(card->cover()) > children.indexOf(card->topNumber()));
            QVERIFY(children.indexOf(card->cover()) > children.indexOf(card->bottomNumber()));
        }
    }
    QVERIFY(covered >= 13);
}

// The settings file's levels show as check marks, and its screen setting scales the first
// deal and sits in the scroll bar.
void MainWindowTest::settingsFromTheFileShowInMenusAndScale_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("playerLevel");
    QTest::addColumn<int>("computerLevel");
    QTest::addColumn<int>("setting");
    QTest::newRow("design") << "1/1/99\r\n" << 1 << 1 << 99;
    QTest::newRow("player level 2 at 85") << "2/1/85\r\n" << 2 << 1 << 85;
    QTest::newRow("computer level 2 at 70") << "1/2/70\r\n" << 1 << 2 << 70;
    QTest::newRow("computer level 3 at 80") << "2/3/80\r\n" << 2 << 3 << 80;
}

void MainWindowTest::settingsFromTheFileShowInMenusAndScale()
{
    QFETCH(QString, content);
    QFETCH(int, playerLevel);
    QFETCH(int, computerLevel);
    QFETCH(int, setting);

    TestGame game(11);
    QVERIFY(game.data.storage.writeSettings(content.toStdString()));
    game.window.start();

    QCOMPARE(action(game, "pl1")->isChecked(), playerLevel == 1);
    QCOMPARE(action(game, "pl2")->isChecked(), playerLevel == 2);
    QCOMPARE(action(game, "cl1")->isChecked(), computerLevel == 1);
    QCOMPARE(action(game, "cl2")->isChecked(), computerLevel == 2);
    QCOMPARE(action(game, "cl3")->isChecked(), computerLevel == 3);
    QCOMPARE(game.element<QScrollBar>(QStringLiteral("scrctrl"))->value(), setting);

    const double available = QGuiApplication::primaryScreen()->availableGeometry().height() * 15.0;
    const double factor = setting / 99.0 * 0.96 * available / 11520;
    QCOMPARE(game.factor(), factor);
    QCOMPARE(game.window.card(0)->geometry(), cardRect(layout::handPlace(0), factor));
}

// A double-click on a fitting card, or on either of its numbers, lays it where the model says
// and lowers the player's "Rest of Card".
void MainWindowTest::doubleClickLaysAFittingCard_data()
{
    QTest::addColumn<int>("target");  // 0 the panel, 1 its top number, 2 its bottom number
    QTest::newRow("on the panel") << 0;
    QTest::newRow("on the top number") << 1;
    QTest::newRow("on the bottom number") << 2;
}

void MainWindowTest::doubleClickLaysAFittingCard()
{
    QFETCH(int, target);
    static const Position position = mustFind([](const Controller& controller) {
        if (!playerToMove(controller))
            return false;
        const auto slot = firstFittingSlot(controller.state());
        return slot && gapleSlot(controller.state()) != slot;
    });

    TestGame game(position.seed);
    game.window.start();
    replay(game, position);
    const int slot = *firstFittingSlot(game.state());
    const int before = game.state().cardsLeft.player;

    ui::CardPanel* card = game.window.card(slot);
    QWidget* clicked = target == 0   ? static_cast<QWidget*>(card)
                       : target == 1 ? static_cast<QWidget*>(card->topNumber())
                                     : static_cast<QWidget*>(card->bottomNumber());
    QTest::mouseDClick(clicked, Qt::LeftButton);

    QVERIFY(!game.state().cards[slot].inHand());
    QCOMPARE(counterText(game, 1), QString::number(before - 1));
    QCOMPARE(game.element<ui::TextLabel>(QStringLiteral("tanda"))->text(),
             QStringLiteral("Computer's Turn"));
    QTRY_VERIFY(!game.window.isGliding());
    QVERIFY(!(game.model().cards[slot].place == layout::handPlace(slot)));
    QCOMPARE(card->geometry(), cardRect(game.model().cards[slot].place, game.factor()));
}

// P selects the next card of the hand (its numbers on red) and Enter or Space lays it; the
// Discard button itself never clicks.
void MainWindowTest::keyboardSelectsAndLaysACard_data()
{
    QTest::addColumn<int>("layKey");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void MainWindowTest::keyboardSelectsAndLaysACard()
{
    QFETCH(int, layKey);
    // A position where the first P picks a card that fits and is no Gaple card.
    static const Position position = [] {
        for (std::uint64_t seed = 1; seed < 400; ++seed) {
            ControllerDriver driver(seed);
            for (int steps = 0;
                 steps < 60 && situationOf(driver.controller()) != Situation::GameOver; ++steps) {
                if (playerToMove(driver.controller())) {
                    ControllerDriver probe(seed);
                    for (int i = 0; i < steps; ++i)
                        probe.advance();
                    Controller& controller = const_cast<Controller&>(probe.controller());
                    controller.keyPress('p');
                    const int t = controller.state().keyboardSlot;
                    if (t <= kPlayerSlots.last && fitsTheLine(controller.state(), t)
                        && !controller.model().gapleChoice.open)
                        return Position{seed, steps};
                }
                driver.advance();
            }
        }
        qFatal("no seed lets P pick a fitting card");
    }();

    TestGame game(position.seed);
    game.window.start();
    replay(game, position);
    QWidget* holder = game.window.focusWidget();
    QCOMPARE(holder->objectName(), QStringLiteral("mulai"));
    QSignalSpy buttonClicks(static_cast<QPushButton*>(holder), &QPushButton::clicked);
    const int before = game.state().cardsLeft.player;

    QTest::keyClick(holder, Qt::Key_P);
    const int selected = game.state().keyboardSlot;
    ui::CardPanel* card = game.window.card(selected);
    QCOMPARE(card->topNumber()->background(), QColor(255, 0, 0));
    QCOMPARE(card->bottomNumber()->background(), QColor(255, 0, 0));

    QTest::keyClick(game.window.focusWidget(), Qt::Key(layKey));
    QVERIFY(!game.state().cards[selected].inHand());
    QCOMPARE(counterText(game, 1), QString::number(before - 1));
    QCOMPARE(card->topNumber()->background(), QColor(192, 255, 192));
    QCOMPARE(buttonClicks.count(), 0);
    QTRY_VERIFY(!game.window.isGliding());
    QCOMPARE(card->geometry(), cardRect(game.model().cards[selected].place, game.factor()));
}

// The Gaple choice: its buttons show the two numbers, the key catcher takes the keys, a digit
// or a button lays the card at its end, Esc or "Cancel" keeps it, and other keys do nothing.
void MainWindowTest::gapleChoice_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("laid");
    QTest::addColumn<int>("endShowing");  // the old active number both ends show afterwards
    QTest::newRow("digit of end 0") << "key0" << true << 0;
    QTest::newRow("digit of end 1") << "key1" << true << 1;
    QTest::newRow("Left/Bottom") << "kiri" << true << 0;
    QTest::newRow("Right/Top") << "kanan" << true << 1;
    QTest::newRow("Esc") << "esc" << false << -1;
    QTest::newRow("Cancel") << "canc" << false << -1;
    QTest::newRow("other keys") << "others" << false << -1;
}

void MainWindowTest::gapleChoice()
{
    QFETCH(QString, answer);
    QFETCH(bool, laid);
    QFETCH(int, endShowing);
    static const Position position = mustFind([](const Controller& controller) {
        return playerToMove(controller) && gapleSlot(controller.state())
               && controller.state().cardsLeft.player > 1;
    });

    TestGame game(position.seed);
    game.window.start();
    replay(game, position);
    const int slot = *gapleSlot(game.state());
    const std::array<int, 2> active = game.state().activeNumber;

    QTest::mouseDClick(game.window.card(slot), Qt::LeftButton);
    auto* right = game.element<QPushButton>(QStringLiteral("kanan"));
    auto* left = game.element<QPushButton>(QStringLiteral("kiri"));
    auto* cancel = game.element<QPushButton>(QStringLiteral("canc"));
    auto* surface = game.element<ui::TableSurface>(QStringLiteral("mejautamaClient"));
    auto* banner = game.element<ui::TextLabel>(QStringLiteral("tanda"));
    QVERIFY(right->isVisible() && left->isVisible() && cancel->isVisible());
    QCOMPARE(left->text(), QStringLiteral("Gaple  %1").arg(active[0]));
    QCOMPARE(right->text(), QStringLiteral("Gaple  %1").arg(active[1]));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(right->geometry(), ui::toPixels(layout::kRightButton.rect, game.factor()));
    QCOMPARE(banner->text(), QStringLiteral("'Gaple!'   Choose One"));
    QVERIFY(surface->scene().arrowShown);
    QWidget* catcher = game.window.focusWidget();
    QCOMPARE(catcher->objectName(), QStringLiteral("hilang"));

    if (answer == "key0")
        QTest::keyClick(catcher, char('0' + active[0]));
    else if (answer == "key1")
        QTest::keyClick(catcher, char('0' + active[1]));
    else if (answer == "esc")
        QTest::keyClick(catcher, Qt::Key_Escape);
    else if (answer == "others") {
        QTest::keyClick(catcher, Qt::Key_P);
        QTest::keyClick(catcher, Qt::Key_Return);
        QTest::keyClick(catcher, Qt::Key_Space);
        const int other = (std::max(active[0], active[1]) + 1) % 7;
        QTest::keyClick(catcher,
                        char('0' + (other == active[0] || other == active[1] ? 6 : other)));
    } else
        QTest::mouseClick(game.element<QPushButton>(answer), Qt::LeftButton);

    QCOMPARE(!game.state().cards[slot].inHand(), laid);
    if (answer == "others") {
        QVERIFY(right->isVisible() && left->isVisible());
        QCOMPARE(game.window.focusWidget(), catcher);
        return;
    }
    QVERIFY(!right->isVisible() && !left->isVisible() && !cancel->isVisible());
    QVERIFY(!surface->scene().arrowShown);
    QCOMPARE(game.window.focusWidget()->objectName(), QStringLiteral("mulai"));
    if (laid) {
        QCOMPARE(game.state().activeNumber[0], active[endShowing]);
        QCOMPARE(game.state().activeNumber[1], active[endShowing]);
    } else {
        QCOMPARE(banner->text(), QStringLiteral("Your Turn"));
        QVERIFY(banner->isVisible());
    }
}

// The pass notice opens beside the end-0 card and the main window refuses input until its OK
// (by click or Enter, or its close button or Esc, which act as OK) gives the turn to the
// computer.
void MainWindowTest::passNoticeHoldsTheMainWindow_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("closed by its frame") << "frame";
    QTest::newRow("Esc, as its frame") << "esc";
}

void MainWindowTest::passNoticeHoldsTheMainWindow()
{
    QFETCH(QString, answer);
    static const Position position = mustFind([](const Controller& controller) {
        return situationOf(controller) == Situation::PassNotice;
    });

    TestGame game(position.seed);
    game.window.start();
    replay(game, position);

    ui::InfoWindow* notice = game.window.infoWindow();
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->windowTitle(), QStringLiteral("Tips of Game"));
    QVERIFY(notice->okButton()->isVisible());
    QVERIFY(notice->body()->text().contains(QStringLiteral("You have no card which matches")));
    const InfoWindowView& view = game.model().infoWindow;
    QCOMPARE(notice->pos(),
             game.window.centralWidget()->mapToGlobal(ui::toPixels(view.place, game.factor())));
    QVERIFY(!game.window.centralWidget()->isEnabled());
    QVERIFY(!game.window.menuBar()->isEnabled());

    // A double-click on the refusing window lays nothing.
    const auto slot =
        std::find_if(game.state().cards.begin(), game.state().cards.begin() + kHandSize,
                     [](const Card& card) { return card.inHand(); })
        - game.state().cards.begin();
    QTest::mouseDClick(game.window.card(int(slot)), Qt::LeftButton);
    QVERIFY(game.state().cards[slot].inHand());

    if (answer == "frame") {
        notice->close();
    } else if (answer == "esc") {
        notice->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(notice));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : notice, Qt::Key_Escape);
    } else if (answer == "enter")
        QTest::keyClick(notice, Qt::Key_Return);
    else
        QTest::mouseClick(notice->okButton(), Qt::LeftButton);

    QVERIFY(!notice->isVisible());
    QVERIFY(game.window.centralWidget()->isEnabled());
    QVERIFY(game.window.menuBar()->isEnabled());
    QCOMPARE(counterText(game, 3), QStringLiteral("1"));
    QCOMPARE(game.element<ui::TextLabel>(QStringLiteral("tanda"))->text(),
             QStringLiteral("Computer's turn again. Wait!"));
    QVERIFY(game.window.host().turnTimer().isActive());
    QCOMPARE(game.window.host().turnTimer().interval(), 2000);
}

// In the tutorial a key on "NEXT >" reaches the core only, and the demonstration's pointer is
// placed from the real widgets: it glides from "NEXT >" to the card's number, leaves for the
// screen's corner and comes back.
void MainWindowTest::tutorialKeysGoToTheCoreAndThePointerFollowsTheWidgets()
{
    // A tutorial game in which the player holds 0-0, so that the computer answers on the first
    // tick and the focus goes to NEXT >, and in which a second demonstration follows the
    // computer's reply to the first.
    static const std::uint64_t seed = [] {
        for (std::uint64_t candidate = 1; candidate < 300; ++candidate) {
            ControllerDriver driver(candidate);
            Controller& controller = driver.controller();
            controller.menu(MenuCommand::HowTo);
            if (ownerOf(slotOfDoubleZero(controller.state())) != Side::Player)
                continue;
            controller.tick();
            controller.keyPress(kKeySpace);
            const int demonstrated = controller.state().currentSlot;
            for (int i = 0; i < 300 && controller.state().cards[demonstrated].inHand(); ++i)
                controller.tick();
            controller.keyPress(kKeySpace);  // the computer's reply
            if (controller.state().tutorial.tutorialOn && controller.model().focus == Focus::CmdHow
                && !controller.model().infoWindow.okShown && firstFittingSlot(controller.state()))
                return candidate;
        }
        qFatal("no tutorial deal gives two demonstrations");
    }();

    TestGame game(seed);
    game.window.start();
    action(game, "how")->trigger();
    for (const char* control : {"lblHow", "cmdHow", "cmdCL", "gttip"})
        QVERIFY2(game.element(QString::fromLatin1(control))->isVisible(), control);
    QCOMPARE(game.element(QStringLiteral("cmdHow"))->geometry(),
             ui::toPixels(layout::kNextButton.rect, 1.0));
    QCOMPARE(game.element(QStringLiteral("lblHow"))->geometry(),
             ui::toPixels(layout::kTutorialHint.rect, 1.0));
    QCOMPARE(game.element<ui::TextLabel>(QStringLiteral("lblHow"))->text(),
             QStringLiteral(" Click NEXT to go to the following step"));
    QVERIFY(!action(game, "scr")->isEnabled());
    QVERIFY(!action(game, "file")->isEnabled());

    auto* next = game.element<QPushButton>(QStringLiteral("cmdHow"));
    game.window.turnTimerFired();
    QCOMPARE(game.window.focusWidget(), static_cast<QWidget*>(next));

    QSignalSpy clicks(next, &QPushButton::clicked);
    QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(game.state().tutorial.demoRunning);

    const int slot = game.state().currentSlot;
    ui::CardPanel* card = game.window.card(slot);
    const QPoint topCentre = card->topNumber()->mapToGlobal(card->topNumber()->rect().center());
    const QPoint bottomCentre =
        card->bottomNumber()->mapToGlobal(card->bottomNumber()->rect().center());
    const QPoint from = next->mapToGlobal(next->rect().center());
    for (int tick = 0; tick < 300 && game.state().cards[slot].inHand(); ++tick)
        game.window.turnTimerFired();
    QVERIFY(!game.state().cards[slot].inHand());

    // The glide's steps, then away, away, on the card, away, away, on the card.
    const std::vector<QPoint>& pointer = game.desktop.pointer;
    QVERIFY(pointer.size() >= 6);
    const QPoint to = pointer.back();
    QVERIFY(to == topCentre || to == bottomCentre);
    const QPoint corner = game.window.screen()->geometry().bottomRight();
    QCOMPARE(std::vector<QPoint>(pointer.end() - 6, pointer.end()),
             (std::vector<QPoint>{corner, corner, to, corner, corner, to}));
    const std::size_t steps = pointer.size() - 6;
    if (steps > 0) {
        QCOMPARE(pointer[steps - 1], to);
        const double length = QLineF(from, to).length();
        QVERIFY(QLineF(from, pointer.front()).length() <= length / double(steps) + 2);
    }

    // NEXT > by the keyboard again: the computer replies, and the next glide starts where the
    // pointer was left, on the first card's old place, not on NEXT > nor where that card lies now.
    QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(game.window.focusWidget(), static_cast<QWidget*>(next));
    QTRY_VERIFY(!game.window.isGliding());  // the first card lies on the table now
    QVERIFY(card->topNumber()->mapToGlobal(card->topNumber()->rect().center()) != to);
    const std::size_t firstDemo = pointer.size();
    QTest::keyClick(next, Qt::Key_Space);
    QVERIFY(game.state().tutorial.demoRunning);
    const int second = game.state().currentSlot;
    for (int tick = 0; tick < 300 && game.state().cards[second].inHand(); ++tick)
        game.window.turnTimerFired();
    QVERIFY(pointer.size() > firstDemo + 6);
    const QPoint secondTo = pointer.back();
    QVERIFY(secondTo != to);
    const std::size_t secondSteps = pointer.size() - firstDemo - 6;
    if (secondSteps > 0) {
        const double length = QLineF(to, secondTo).length();
        QVERIFY(QLineF(to, pointer[firstDemo]).length() <= length / double(secondSteps) + 2);
        QVERIFY(QLineF(from, pointer[firstDemo]).length() > 5);
    }

    QTest::mouseClick(game.element<QPushButton>(QStringLiteral("cmdCL")), Qt::LeftButton);
    QVERIFY(!next->isVisible());
    QVERIFY(action(game, "file")->isEnabled());
}

// Closing the window by its frame, or "&Exit", during a game shows the abort notice once,
// records one loss and ends the program.
void MainWindowTest::closingDuringAGameRecordsOneLossAndQuits_data()
{
    QTest::addColumn<bool>("byExit");
    QTest::newRow("closed by its frame") << false;
    QTest::newRow("Exit") << true;
}

void MainWindowTest::closingDuringAGameRecordsOneLossAndQuits()
{
    QFETCH(bool, byExit);
    TestGame game(6);
    game.window.start();

    if (byExit)
        action(game, "exit")->trigger();
    else
        game.window.close();

    QVERIFY(!game.window.isVisible());
    QCOMPARE(game.desktop.quits, 1);
    QCOMPARE(game.desktop.texts().count(QStringLiteral("Aborting makes you lose this game")), 1);
    QCOMPARE(readStatistics(game.data.storage)->loses, std::string("1"));
    QVERIFY(!game.window.host().turnTimer().isActive());

    // Nothing runs after the end: a second close is no second loss.
    game.window.close();
    QCOMPARE(game.desktop.quits, 1);
    QCOMPARE(readStatistics(game.data.storage)->loses, std::string("1"));
}

void MainWindowTest::inputWhileAMessageBoxIsOpenIsHeldBack_data()
{
    QTest::addColumn<int>("input");
    QTest::newRow("double-click on a card") << 0;
    QTest::newRow("menu entry Exit") << 1;
    QTest::newRow("close by the frame") << 2;
}

// The abort notice of New Game is open: whatever arrives meanwhile runs nothing beneath it,
// and once it is answered the new deal comes as if nothing had arrived.
void MainWindowTest::inputWhileAMessageBoxIsOpenIsHeldBack()
{
    QFETCH(int, input);
    TestGame game(6);
    game.window.start();
    QTRY_VERIFY(!game.window.isGliding());
    // A card that a double-click would lay at once if the box did not hold it back.
    QVERIFY(playerToMove(game.window.controller()));
    const auto fitting = firstFittingSlot(game.state());
    QVERIFY(fitting);
    const int slot = *fitting;
    game.desktop.messages.clear();

    bool delivered = false;
    bool stillInHand = false;
    game.desktop.whileOpen = [&](const QString& text) {
        if (text != QStringLiteral("Aborting makes you lose this game") || delivered)
            return;
        delivered = true;
        if (input == 0)
            QTest::mouseDClick(game.window.card(slot), Qt::LeftButton);
        else if (input == 1)
            action(game, "exit")->trigger();
        else
            game.window.close();
        stillInHand = game.state().cards[slot].inHand();
    };
    action(game, "rg")->trigger();

    QVERIFY(delivered);
    QVERIFY(stillInHand);
    QCOMPARE(game.desktop.texts(), (QStringList{"Aborting makes you lose this game",
                                                "Starting with discarding 0-0 card."}));
    QCOMPARE(game.desktop.quits, 0);
    QVERIFY(game.window.isVisible());
    QCOMPARE(readStatistics(game.data.storage)->loses, std::string("1"));
    QVERIFY(!game.state().gameOver);
    int onTable = 0;
    for (int s = 0; s < kSlotCount; ++s)
        onTable += game.state().cards[s].inHand() ? 0 : 1;
    QCOMPARE(onTable, 1);  // only the new opening card
}

// At player level 2 the computer's cards stay covered in its hand, and each one it lays is
// shown face up from then on, to the end of the game.
void MainWindowTest::levelTwoShowsEachLaidComputerCardFaceUp()
{
    TestGame game(4);
    game.window.start();
    action(game, "pl2")->trigger();
    QVERIFY(action(game, "pl2")->isChecked());
    WidgetDriver driver(game);
    int laidSeen = 0;
    for (int step = 0; step < 200; ++step) {
        const bool over = game.state().gameOver;
        laidSeen = 0;
        for (int slot = kComputerSlots.first; slot <= kComputerSlots.last; ++slot) {
            const bool inHand = game.state().cards[slot].inHand();
            laidSeen += inHand ? 0 : 1;
            QVERIFY2(game.window.card(slot)->cover()->isVisible() == (inHand && !over),
                     qPrintable(QStringLiteral("slot %1 step %2").arg(slot).arg(step)));
        }
        if (over)
            break;
        driver.advance();
    }
    QVERIFY(game.state().gameOver);
    QVERIFY(laidSeen >= 2);
}

// At computer level 3 the window ponders on a worker while the player thinks (and seeks the
// computer's own move while the turn timer runs), holding a tick that comes first; every move of
// the computer is then one found ahead, and the games are the same as the bare controller's,
// which finds every move itself.
void MainWindowTest::levelThreeSeeksItsMoveOffTheWindowThread()
{
    for (const std::uint64_t seed : {3, 8, 21}) {
        TestGame game(seed);
        game.window.start();
        action(game, "cl3")->trigger();
        QVERIFY(action(game, "cl3")->isChecked());
        ControllerDriver bare(seed);
        bare.controller().menu(MenuCommand::ComputerLevel3);

        WidgetDriver driver(game);
        bool sought = false;
        int foundAhead = 0;
        for (int step = 0; step < 300 && !game.state().gameOver; ++step) {
            driver.advance();
            sought = sought || game.window.seekingMove();
            QTRY_VERIFY(!game.window.seekingMove());
            if (const auto due = game.window.controller().positionToPonder();
                due && due->toMove == Side::Computer) {
                QVERIFY2(game.window.controller().hasMoveFoundAhead(*due),
                         qPrintable(QStringLiteral("seed %1 step %2").arg(seed).arg(step)));
                ++foundAhead;
            }
            bare.advance();
            QCOMPARE(game.state().cardsLeft.computer, bare.controller().state().cardsLeft.computer);
            QCOMPARE(game.state().cardsLeft.player, bare.controller().state().cardsLeft.player);
        }
        QVERIFY(game.state().gameOver);
        QVERIFY(sought);
        QVERIFY(foundAhead >= 3);
        QCOMPARE(int(game.state().outcome), int(bare.controller().state().outcome));
        for (int slot = 0; slot < kSlotCount; ++slot)
            QCOMPARE(game.state().cards[slot].inHand(),
                     bare.controller().state().cards[slot].inHand());
    }
}

// What ends or changes the game while level 3 ponders stops the worker cleanly: New Game and a
// change of level leave a game that plays to its end, closing the window (by its frame or
// "&Exit") or destroying it neither hangs nor lets a late answer run anything.
void MainWindowTest::stoppingWhilePonderingEndsCleanly_data()
{
    QTest::addColumn<QString>("stop");
    for (const char* stop : {"rg", "cl1", "cl2", "close", "exit", "destroy"})
        QTest::newRow(stop) << QString::fromLatin1(stop);
}

void MainWindowTest::stoppingWhilePonderingEndsCleanly()
{
    QFETCH(QString, stop);
    for (const std::uint64_t seed : {2, 5}) {
        auto game = std::make_unique<TestGame>(seed);
        game->window.start();
        action(*game, "cl3")->trigger();
        // Pondering has been handed to the worker; its answer needs the event loop.
        QVERIFY(game->window.seekingMove());

        if (stop == QLatin1String("destroy")) {
            game.reset();
            continue;
        }
        if (stop == QLatin1String("close") || stop == QLatin1String("exit")) {
            if (stop == QLatin1String("close"))
                game->window.close();
            else
                action(*game, "exit")->trigger();
            QVERIFY(!game->window.isVisible());
            QVERIFY(!game->window.seekingMove());
            const PerSide<int> cardsLeft = game->state().cardsLeft;
            QTest::qWait(100);  // time for a late answer to arrive, and be dropped
            QCOMPARE(game->desktop.quits, 1);
            QVERIFY(game->state().cardsLeft == cardsLeft);
            QVERIFY(!game->window.seekingMove());
            continue;
        }
        action(*game, stop.toLatin1().constData())->trigger();
        QCOMPARE(game->window.seekingMove(), stop == QLatin1String("rg"));
        WidgetDriver driver(*game);
        for (int step = 0; step < 300 && !game->state().gameOver; ++step) {
            driver.advance();
            QTRY_VERIFY(!game->window.seekingMove());
        }
        QVERIFY(game->state().gameOver);
    }
}

// The review opens a window of its own: before any game ended one line says so; after a game
// every move is a line, the list scrolls, and Esc closes the window as its frame does.
void MainWindowTest::reviewWindowListsTheLastGameAndScrolls()
{
    TestGame game(6);
    game.window.start();
    action(game, "review")->trigger();
    QVERIFY(game.window.reviewWindow() && game.window.reviewWindow()->isVisible());
    QCOMPARE(game.window.reviewWindow()->lines()->text(),
             QStringLiteral(
                 "No game has ended yet: the review lists the moves of a game once it has ended."));
    QTest::keyClick(game.window.reviewWindow(), Qt::Key_Escape);
    QVERIFY(!game.window.reviewWindow()->isVisible());
    QVERIFY(!game.model().review.shown);

    WidgetDriver driver(game);
    for (int step = 0; step < 300 && !game.state().gameOver; ++step)
        driver.advance();
    QVERIFY(game.state().gameOver);
    action(game, "review")->trigger();
    QTRY_VERIFY(game.window.reviewWindow() && game.window.reviewWindow()->isVisible());
    ui::ReviewWindow* review = game.window.reviewWindow();
    const QStringList lines = review->lines()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), int(game.model().review.lines.size()));
    QVERIFY(lines.size() >= 10);
    QVERIFY(lines.first().startsWith(QStringLiteral("1. ")));
    QTRY_VERIFY(review->scrollArea()->verticalScrollBar()->maximum() > 0);
    review->close();
    QVERIFY(!review->isVisible());
}

// Best Move and the review show what solving on the spot shows (here the bare controller's),
// at levels 1 and 3. Opened from the Help menu, the worker sets out as the menu opens and the
// answer shows at once when the entry is chosen; chosen at once, the entry waits for the worker.
// Level 3 has Best Move's answer before anyone asks, with its pondering; levels 1 and 2 search
// nothing until asked.
void MainWindowTest::bestMoveAndReviewShowWhatTheWorkerFound_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("menuFirst");
    for (const char* level : {"cl1", "cl3"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 menu").arg(QLatin1String(level))))
            << QString::fromLatin1(level) << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 entry").arg(QLatin1String(level))))
            << QString::fromLatin1(level) << false;
    }
}

void MainWindowTest::bestMoveAndReviewShowWhatTheWorkerFound()
{
    QFETCH(QString, level);
    QFETCH(bool, menuFirst);
    const bool level3 = level == QLatin1String("cl3");
    const std::uint64_t seed = 7;
    TestGame game(seed);
    game.window.start();
    action(game, level.toLatin1().constData())->trigger();
    ControllerDriver bare(seed);
    bare.controller().menu(level3 ? MenuCommand::ComputerLevel3 : MenuCommand::ComputerLevel1);
    const Controller& controller = game.window.controller();
    QMenu* help = action(game, "help")->menu();
    const auto ask = [&](const char* entry, MenuCommand command) {
        if (menuFirst) {
            Q_EMIT help->aboutToShow();
            QTRY_VERIFY(!controller.searchesNow(command));
            action(game, entry)->trigger();
            QVERIFY(!game.window.seekingAdvice());
        } else {
            action(game, entry)->trigger();
            QTRY_VERIFY(!game.window.seekingAdvice());
        }
        bare.controller().menu(command);
    };

    WidgetDriver driver(game);
    int asked = 0;
    for (int step = 0; step < 300 && !game.state().gameOver; ++step) {
        QTRY_VERIFY(!game.window.seekingMove());
        if (situationOf(controller) == Situation::PlayerToMove && step % 3 == 0) {
            if (level3)
                QTRY_VERIFY(!controller.searchesNow(MenuCommand::BestMove));
            else if (!menuFirst)
                QVERIFY(controller.searchesNow(MenuCommand::BestMove));
            ask("bestmove", MenuCommand::BestMove);
            QVERIFY(game.window.infoWindow()->isVisible());
            QCOMPARE(game.window.infoWindow()->body()->text(),
                     QString::fromStdString(bare.controller().model().infoWindow.body));
            QCOMPARE(game.state().keyboardSlot, bare.controller().state().keyboardSlot);
            ++asked;
        }
        driver.advance();
        bare.advance();
    }
    QVERIFY(game.state().gameOver);
    QVERIFY(asked >= 2);
    ask("review", MenuCommand::Review);
    QVERIFY(game.window.reviewWindow() && game.window.reviewWindow()->isVisible());
    const std::vector<std::string>& lines = bare.controller().model().review.lines;
    QVERIFY(lines.size() >= 10);
    QStringList expected;
    for (const std::string& line : lines)
        expected << QString::fromStdString(line);
    QCOMPARE(game.window.reviewWindow()->lines()->text(), expected.join(QLatin1Char('\n')));
}

// What comes while Best Move or the review waits for the worker drops it: New Game, a card laid,
// closing or destroying the window leave nothing to show late and nothing hanging.
void MainWindowTest::stoppingWhileTheAnswerIsSoughtEndsCleanly_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("stop");
    for (const char* entry : {"bestmove", "review"}) {
        for (const char* stop : {"rg", "lay", "close", "destroy"})
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(entry), QLatin1String(stop))))
                << QString::fromLatin1(entry) << QString::fromLatin1(stop);
    }
}

void MainWindowTest::stoppingWhileTheAnswerIsSoughtEndsCleanly()
{
    QFETCH(QString, entry);
    QFETCH(QString, stop);
    const bool review = entry == QLatin1String("review");
    auto game = std::make_unique<TestGame>(4);
    game->window.start();
    WidgetDriver driver(*game);
    // A game ended before, for the review; then the player's turn.
    for (int step = 0; review && step < 300 && !game->state().gameOver; ++step)
        driver.advance();
    if (review)
        action(*game, "rg")->trigger();
    for (int step = 0;
         step < 20 && situationOf(game->window.controller()) != Situation::PlayerToMove; ++step)
        driver.advance();
    QCOMPARE(int(situationOf(game->window.controller())), int(Situation::PlayerToMove));

    action(*game, entry.toLatin1().constData())->trigger();
    // The answer needs the event loop to come back.
    QVERIFY(game->window.seekingAdvice());
    if (stop == QLatin1String("destroy")) {
        game.reset();
        return;
    }
    if (stop == QLatin1String("close")) {
        game->window.close();
        QVERIFY(!game->window.isVisible());
    } else if (stop == QLatin1String("rg")) {
        action(*game, "rg")->trigger();
    } else {
        driver.advance();
    }
    QVERIFY(!game->window.seekingAdvice());
    const std::string body = game->model().infoWindow.body;
    QTest::qWait(100);  // time for a late answer to arrive, and be dropped
    QVERIFY(!game->window.seekingAdvice());
    QCOMPARE(game->model().infoWindow.body, body);
    QVERIFY(!game->model().review.shown);
    QCOMPARE(game->desktop.quits, stop == QLatin1String("close") ? 1 : 0);
}

// The turn timer is no event of the player's: the computer's move leaves the review asked for
// during its turn waiting, and it shows when found.
void MainWindowTest::theTurnTimerLeavesTheReviewWaiting()
{
    TestGame game(4);
    game.window.start();
    WidgetDriver driver(game);
    for (int step = 0; step < 300 && !game.state().gameOver; ++step)
        driver.advance();
    action(game, "rg")->trigger();
    for (int step = 0;
         step < 20 && situationOf(game.window.controller()) != Situation::ComputerPending; ++step)
        driver.advance();
    QCOMPARE(int(situationOf(game.window.controller())), int(Situation::ComputerPending));

    const PerSide<int> cardsLeft = game.state().cardsLeft;
    action(game, "review")->trigger();
    QVERIFY(game.window.seekingAdvice());
    driver.advance();
    QVERIFY(!(game.state().cardsLeft == cardsLeft));  // the computer has laid its card
    QTRY_VERIFY(game.window.reviewWindow() && game.window.reviewWindow()->isVisible());
    QVERIFY(!game.window.seekingAdvice());
    QVERIFY(game.model().review.lines.size() >= 10);
}

// ---- The shortcuts -------------------------------------------------------------------

void MainWindowTest::shortcutsDoWhatTheirEntriesDo_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("entry");
    QTest::newRow("Ctrl+N: New Game") << QKeySequence(QStringLiteral("Ctrl+N")) << "rg";
    QTest::newRow("Ctrl+Q: Exit") << QKeySequence(QStringLiteral("Ctrl+Q")) << "exit";
    QTest::newRow("F1: HowToPlay") << QKeySequence(QStringLiteral("F1")) << "how";
}

// Each key does what its entry does, in the middle of a game: the abort notice and the loss
// for New Game and Exit, the new deal or the end, the tutorial's game.
void MainWindowTest::shortcutsDoWhatTheirEntriesDo()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, entry);
    TestGame byMenu(6);
    TestGame byKeys(6);
    for (TestGame* game : {&byMenu, &byKeys}) {
        game->window.start();
        QTRY_VERIFY(!game->window.isGliding());
    }
    QVERIFY(byKeys.state().gameOver == 0 && byKeys.state().cardsLeft.player == kHandSize);

    action(byMenu, qPrintable(entry))->trigger();
    activate(byKeys.window);
    type(byKeys, keys);

    QCOMPARE(outcome(byKeys), outcome(byMenu));
    QVERIFY(byKeys.desktop.messages.size() > 1 || entry == "how");
    if (entry != "how")
        QCOMPARE(byKeys.desktop.texts().count(QStringLiteral("Aborting makes you lose this game")),
                 1);
}

void MainWindowTest::shortcutsDoNothingWhereTheirEntriesCannot_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("situation");
    const std::pair<const char*, const char*> keys[] = {
        {"Ctrl+N", "Ctrl+N"}, {"Ctrl+Q", "Ctrl+Q"}, {"F1", "F1"}};
    for (const auto& [name, sequence] : keys) {
        for (const char* situation :
             {"under the abort notice", "under the pass notice", "under the statistics"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name, situation)))
                << QKeySequence(QString::fromLatin1(sequence)) << situation;
        }
    }
    // The tutorial disables "&File"; the screen option panel disables "HowTo&Play".
    QTest::newRow("Ctrl+N in the tutorial")
        << QKeySequence(QStringLiteral("Ctrl+N")) << "in the tutorial";
    QTest::newRow("Ctrl+Q in the tutorial")
        << QKeySequence(QStringLiteral("Ctrl+Q")) << "in the tutorial";
    QTest::newRow("F1 under the screen option")
        << QKeySequence(QStringLiteral("F1")) << "under the screen option";
}

// Where its entry would be refused (a message open, the main window refusing input, the entry
// disabled) a key does nothing: the game goes on as if it had not been typed.
void MainWindowTest::shortcutsDoNothingWhereTheirEntriesCannot()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, situation);
    static const Position passNotice = mustFind([](const Controller& controller) {
        return situationOf(controller) == Situation::PassNotice;
    });

    TestGame game(situation == "under the pass notice" ? passNotice.seed : 6);
    game.window.start();
    QTRY_VERIFY(!game.window.isGliding());

    if (situation == "under the abort notice") {
        // The notice of New Game is open: the key arrives beneath it, then the notice is
        // answered and the new deal comes as if nothing had arrived.
        TestGame reference(6);
        reference.window.start();
        QTRY_VERIFY(!reference.window.isGliding());
        action(reference, "rg")->trigger();

        activate(game.window);
        bool typed = false;
        game.desktop.whileOpen = [&](const QString& text) {
            if (text == QStringLiteral("Aborting makes you lose this game") && !typed) {
                typed = true;
                type(game, keys);
            }
        };
        action(game, "rg")->trigger();
        QVERIFY(typed);
        QCOMPARE(outcome(game), outcome(reference));
        return;
    }

    QWidget* active = &game.window;
    if (situation == "under the pass notice") {
        replay(game, passNotice);
        active = game.window.infoWindow();
        QVERIFY(!game.window.menuBar()->isEnabled());
    } else if (situation == "under the statistics") {
        action(game, "stat")->trigger();
        active = game.window.statisticsWindow();
    } else if (situation == "in the tutorial") {
        action(game, "how")->trigger();
        QVERIFY(!action(game, "file")->isEnabled());
    } else {
        action(game, "scr")->trigger();
        QVERIFY(game.model().screenPanelOpen);
        QVERIFY(!action(game, "how")->isEnabled());
    }
    QTRY_VERIFY(!game.window.isGliding());
    game.desktop.messages.clear();
    const QStringList before = outcome(game);

    // Typed where the keyboard is, and at the main window itself. Qt triggers no entry: the
    // main window is not the active one, or the entry or its menu is disabled.
    activate(*active);
    QSignalSpy newGame(action(game, "rg"), &QAction::triggered);
    QSignalSpy exit(action(game, "exit"), &QAction::triggered);
    QSignalSpy howTo(action(game, "how"), &QAction::triggered);
    type(game, keys);
    QTest::keySequence(&game.window, keys);
    QCOMPARE(newGame.count() + exit.count() + howTo.count(), 0);
    QCOMPARE(outcome(game), before);
}

void MainWindowTest::shortcutsWaitForARealMessageBox_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Ctrl+N") << QKeySequence(QStringLiteral("Ctrl+N"));
    QTest::newRow("Ctrl+Q") << QKeySequence(QStringLiteral("Ctrl+Q"));
    QTest::newRow("F1") << QKeySequence(QStringLiteral("F1"));
}

// Under a real, modal message box a key typed for the main window reaches no entry: the box
// has the keyboard, and the key does nothing once the box is answered.
void MainWindowTest::shortcutsWaitForARealMessageBox()
{
    QFETCH(QKeySequence, keys);
    TestGame reference(6);
    reference.window.start();
    QTRY_VERIFY(!reference.window.isGliding());
    action(reference, "rg")->trigger();

    DataFolder data;
    SeededRandom random(6);
    FakeDesktop record;
    RealMessageDesktop desktop(record);
    ui::MainWindow window(data.storage, random, kTestApp, desktop);
    window.start();
    QTRY_VERIFY(!window.isGliding());
    QSignalSpy entries(window.findChild<QAction*>(QStringLiteral("how")), &QAction::triggered);
    QSignalSpy newGames(window.findChild<QAction*>(QStringLiteral("rg")), &QAction::triggered);
    QSignalSpy exits(window.findChild<QAction*>(QStringLiteral("exit")), &QAction::triggered);
    activate(window);
    bool typed = false;
    desktop.whileShown = [&] {
        if (typed)
            return;
        typed = true;
        QTest::keySequence(QApplication::activeWindow(), keys);
        QTest::keySequence(&window, keys);
    };
    window.findChild<QAction*>(QStringLiteral("rg"))->trigger();

    QVERIFY(typed);
    QVERIFY(desktop.boxWasActive);
    QCOMPARE(entries.count() + exits.count(), 0);
    QCOMPARE(newGames.count(), 1);  // the trigger itself
    QCOMPARE(record.texts(), reference.desktop.texts());
    QCOMPARE(record.quits, 0);
    QCOMPARE(readStatistics(data.storage)->loses, readStatistics(reference.data.storage)->loses);
    QCOMPARE(window.controller().state().tutorial.tutorialOn, false);
}

// A menu bar shows no shortcut beside its own entries: "HowTo&Play" keeps its caption and
// names its key in its tooltip, which shows when the pointer rests on it.
void MainWindowTest::howToPlaySaysItsKeyInItsTooltipOnly()
{
    TestGame game(1);
    game.window.start();
    QAction* how = action(game, "how");
    QCOMPARE(how->text(), QStringLiteral("HowTo&Play"));
    QCOMPARE(how->toolTip(), QStringLiteral("HowToPlay (F1)"));
    QCOMPARE(action(game, "rg")->text(), QStringLiteral("&New Game"));
    QCOMPARE(action(game, "exit")->text(), QStringLiteral("&Exit"));
    // The bar's entry is as wide as its caption alone.
    QMenuBar* bar = game.window.menuBar();
    const QRect entry = bar->actionGeometry(how);
    QVERIFY(entry.width() < bar->fontMetrics().horizontalAdvance(QStringLiteral("HowToPlay (F1)")));

    // Resting on it shows the tooltip; the other entries show none.
    const auto restOn = [bar](QAction* entry) {
        QHelpEvent help(QEvent::ToolTip, bar->actionGeometry(entry).center(),
                        bar->mapToGlobal(bar->actionGeometry(entry).center()));
        QApplication::sendEvent(bar, &help);
    };
    restOn(how);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("HowToPlay (F1)"));
    restOn(action(game, "file"));
    QTRY_VERIFY(!QToolTip::isVisible());
    restOn(action(game, "scr"));
    QVERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
