// The statistics window: the counts from the results file, "Clear", and the main window
// refusing input while it is open.

#include "ui_fixture.h"

#include "model/layout.h"
#include "storage/results.h"
#include "ui/statistics_window.h"
#include "ui/text_label.h"

#include <QAction>
#include <QMenuBar>

using namespace tilvora;
using namespace tilvora::testing;

// Opens the statistics window through the main window's "stat" action and checks it against the
// results storage, which the window reads and "Clear" rewrites. Each test builds its own TestGame,
// starts the main window and then triggers the action, so nothing carries over from one row to the
// next. Results have to be recorded before the action is triggered, because the expected texts are
// compared straight after it. The main window's central widget and menu bar serve as the sign of
// whether it accepts input: disabled while the statistics are open, enabled once they are left.
class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its _data slot by name and runs it once for each row, so the two
    // names must stay in step.
    void elementsShowAtTheirDesignPlaces_data();
    void elementsShowAtTheirDesignPlaces();
    void showsTheCountsAndClearZeroesThem_data();
    void showsTheCountsAndClearZeroesThem();
    void leavingItGivesInputBack_data();
    void leavingItGivesInputBack();
    void closingTheMainWindowUnderItIsRefused();
};

// The window's client area and its elements show at their design places and sizes.
void StatisticsWindowTest::elementsShowAtTheirDesignPlaces_data()
{
    addDesignColumns();
    // A row is an element's name, then left, top, width and height in design units, 15 to a pixel:
    // 840, 600, 855, 495 come to 56, 40, 57 and 33 pixels.
    designRow("Label2", 840, 600, 855, 495);
    designRow("wins", 1200, 600, 735, 375);
    designRow("pwins", 2640, 600, 375, 375);
    designRow("Label3", 840, 960, 975, 495);
    designRow("loses", 1200, 960, 735, 495);
    designRow("ploses", 2640, 960, 375, 375);
    designRow("tutuprec", 720, 1560, 1095, 495);
    designRow("hapusrec", 2040, 1560, 1095, 495);
}

// The window's own size is checked again for each row, before the row's element is looked up
// inside it.
void StatisticsWindowTest::elementsShowAtTheirDesignPlaces()
{
    TestGame game(1);
    game.window.start();
    game.window.findChild<QAction*>(QStringLiteral("stat"))->trigger();
    ui::StatisticsWindow* stats = game.window.statisticsWindow();
    QVERIFY(stats->isVisible());
    // Only the size is compared, so the two zeros for the position have no effect.
    QCOMPARE(stats->size(), atDesignSize(0, 0, 4005, 2580).size());
    const QWidget* element = elementOfRow(stats);
    QVERIFY(element);
    QCOMPARE(element->geometry(), designRectOfRow());
}

// The window shows the recorded counts and their shares at the design places, each text whole;
// "Clear" turns the window and the file to zero.
void StatisticsWindowTest::showsTheCountsAndClearZeroesThem_data()
{
    constexpr RecordMode win = RecordMode::CountWin;
    constexpr RecordMode loss = RecordMode::CountLoss;
    QTest::addColumn<QList<RecordMode>>("results");
    QTest::addColumn<QStringList>("shown");  // wins, loses, pwins, ploses
    QTest::newRow("3 won, 1 lost")
        << QList<RecordMode>{win, win, loss, win} << QStringList{"3", "1", "75%", "25%"};
    QTest::newRow("all won") << QList<RecordMode>{win} << QStringList{"1", "0", "100%", "0%"};
    // Shares are cut down to whole percents, not rounded: 1 of 3 is 33.3 and gives 33%, 2 of 3 is
    // 66.7 and gives 66%, which leaves the sum at 99.
    QTest::newRow("shares need not add up")
        << QList<RecordMode>{win, loss, loss} << QStringList{"1", "2", "33%", "66%"};
}

// Compares the window first with the recorded results, then clicks "Clear" and compares both the
// labels and the stored counts with zero.
void StatisticsWindowTest::showsTheCountsAndClearZeroesThem()
{
    QFETCH(QList<RecordMode>, results);
    QFETCH(QStringList, shown);
    TestGame game(1);
    CheckResultsFile(game.data.storage);
    // Win, win, loss, win leaves 3 and 1 in the storage. The empty callback drops whatever message
    // recording may report.
    for (const RecordMode mode : results)
        RecordResult(game.data.storage, mode, [](MessageId) {});
    game.window.start();
    game.window.findChild<QAction*>(QStringLiteral("stat"))->trigger();

    ui::StatisticsWindow* stats = game.window.statisticsWindow();
    QVERIFY(stats->isVisible());
    QCOMPARE(stats->windowTitle(), QStringLiteral("Game Statistics"));
    QCOMPARE(stats->size(), QSize(4005 / 15, 2580 / 15));
    // The order must match that of the "shown" column and of the places below, since one index
    // runs through all three. The counts come first and the shares last, which the check after
    // "Clear" relies on.
    const QList<ui::TextLabel*> values{stats->wins(), stats->loses(), stats->pwins(),
                                       stats->ploses()};
    const QList<layout::Rect> places{layout::kStatsWins.rect, layout::kStatsLosses.rect,
                                     layout::kStatsWinShare.rect, layout::kStatsLossShare.rect};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(values[i]->text(), shown[i]);
        // Only the top left corner is held to the design; the width is checked apart, as at least
        // what the text needs in the label's own font.
        QCOMPARE(values[i]->pos(), ui::toPixels(places[i], 1.0).topLeft());
        QVERIFY(values[i]->width() >= values[i]->fontMetrics().horizontalAdvance(shown[i]));
    }
    QCOMPARE(stats->okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(stats->okButton()->geometry(), ui::toPixels(layout::kStatsOk.rect, 1.0));
    QCOMPARE(stats->clearButton()->text(), QStringLiteral("Clear"));
    QCOMPARE(stats->clearButton()->geometry(), ui::toPixels(layout::kStatsClear.rect, 1.0));
    QVERIFY(!game.window.centralWidget()->isEnabled());
    QVERIFY(!game.window.menuBar()->isEnabled());

    QTest::mouseClick(stats->clearButton(), Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(values[i]->text(), i < 2 ? QStringLiteral("0") : QStringLiteral("0%"));
    const auto stored = readStatistics(game.data.storage);
    // A failed QVERIFY leaves the test function, so the result is not dereferenced when nothing
    // could be read.
    QVERIFY(stored);
    QCOMPARE(stored->wins, std::string("0"));
    QCOMPARE(stored->loses, std::string("0"));
    QVERIFY(stats->isVisible());
}

// "OK", Enter, the close button and Esc all hide the window and give the main window its input
// back; Esc does so with the focus on "Clear" too, and clears nothing.
void StatisticsWindowTest::leavingItGivesInputBack_data()
{
    QTest::addColumn<QString>("leave");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("closed by its frame") << "frame";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("Esc on Clear") << "esc on clear";
}

// One win is recorded beforehand so that an accidental clearing would show: the stored count would
// then be 0 instead of 1.
void StatisticsWindowTest::leavingItGivesInputBack()
{
    QFETCH(QString, leave);
    TestGame game(2);
    CheckResultsFile(game.data.storage);
    RecordResult(game.data.storage, RecordMode::CountWin, [](MessageId) {});
    game.window.start();
    game.window.findChild<QAction*>(QStringLiteral("stat"))->trigger();
    ui::StatisticsWindow* stats = game.window.statisticsWindow();
    QVERIFY(!game.window.centralWidget()->isEnabled());

    if (leave == "frame") {
        stats->close();
    } else if (leave.startsWith("esc")) {
        stats->activateWindow();
        // Qt reports a focus widget only while a window of the application is active, so the test
        // waits for that before asking for it.
        QVERIFY(QTest::qWaitForWindowActive(stats));
        if (leave == "esc on clear")
            stats->clearButton()->setFocus();
        QWidget* focus = QApplication::focusWidget();
        // The key goes to the widget that has the focus, as a real key press would, and to the
        // window itself if there is none. With the focus on "Clear", Esc must therefore work from
        // the button as well.
        QTest::keyClick(focus ? focus : stats, Qt::Key_Escape);
    } else if (leave == "enter")
        QTest::keyClick(stats, Qt::Key_Return);
    else
        QTest::mouseClick(stats->okButton(), Qt::LeftButton);

    QVERIFY(!stats->isVisible());
    QVERIFY(!game.model().statistics.shown);
    QCOMPARE(readStatistics(game.data.storage)->wins, std::string("1"));
    QVERIFY(game.window.centralWidget()->isEnabled());
    QVERIFY(game.window.menuBar()->isEnabled());
    // The focus inside the main window has to end up on this element too; enabling the widgets
    // alone would not satisfy the test.
    QCOMPARE(game.window.focusWidget()->objectName(), QStringLiteral("mulai"));
}

// While it holds the main window, the main window's close button does nothing: no abort
// notice, no loss, the program goes on, and the window's OK still gives input back.
void StatisticsWindowTest::closingTheMainWindowUnderItIsRefused()
{
    TestGame game(2);
    game.window.start();
    game.window.findChild<QAction*>(QStringLiteral("stat"))->trigger();
    ui::StatisticsWindow* stats = game.window.statisticsWindow();
    // Emptied after the start, so that the texts checked below can come only from the attempt to
    // close.
    game.desktop.messages.clear();

    // QWidget::close() returns false when the close event is ignored, which is how the refusal
    // shows.
    QVERIFY(!game.window.close());

    QVERIFY(game.window.isVisible());
    QVERIFY(stats->isVisible());
    QCOMPARE(game.desktop.quits, 0);
    QVERIFY(game.desktop.texts().isEmpty());
    QCOMPARE(readStatistics(game.data.storage)->loses, std::string("0"));
    QVERIFY(!game.state().gameOver);
    QTest::mouseClick(stats->okButton(), Qt::LeftButton);
    QVERIFY(game.window.centralWidget()->isEnabled());
}

// Supplies main() with a QApplication and runs the slots. The moc include after it is needed
// because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
