// The statistics window: the counts from the results file, "Clear", and the main window
// refusing input while it is open.

#include "ui_fixture.h"

#include "storage/results.h"
#include "ui/layout.h"
#include "ui/statistics_window.h"

#include <QAction>
#include <QMenuBar>

using namespace tilvora;
using namespace tilvora::test;

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheCountsAndClearZeroesThem();
    void leavingItGivesInputBack_data();
    void leavingItGivesInputBack();
};

// With 3 wins and 1 loss recorded the window shows 3, 1, 75% and 25% at the design places;
// "Clear" turns the window and the file to zero.
void StatisticsWindowTest::showsTheCountsAndClearZeroesThem()
{
    TestGame game(1);
    const auto noMessage = [](const std::string&) {};
    CheckResultsFile(game.data.storage);
    for (int mode : {kRecordWin, kRecordWin, kRecordLoss, kRecordWin})
        RecordResult(game.data.storage, mode, noMessage);
    game.window.start();
    game.window.findChild<QAction*>(QStringLiteral("stat"))->trigger();

    ui::StatisticsWindow* stats = game.window.statisticsWindow();
    QVERIFY(stats->isVisible());
    QCOMPARE(stats->windowTitle(), QStringLiteral("Game Statistics"));
    QCOMPARE(stats->size(), QSize(4005 / 15, 2580 / 15));
    QCOMPARE(stats->wins()->text(), QStringLiteral("3"));
    QCOMPARE(stats->loses()->text(), QStringLiteral("1"));
    QCOMPARE(stats->pwins()->text(), QStringLiteral("75%"));
    QCOMPARE(stats->ploses()->text(), QStringLiteral("25%"));
    QCOMPARE(stats->wins()->geometry(), ui::toPixels(layout::kStatsWins.rect, 1.0));
    QCOMPARE(stats->ploses()->geometry(), ui::toPixels(layout::kStatsLossShare.rect, 1.0));
    QCOMPARE(stats->okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(stats->okButton()->geometry(), ui::toPixels(layout::kStatsOk.rect, 1.0));
    QCOMPARE(stats->clearButton()->text(), QStringLiteral("Clear"));
    QVERIFY(!game.window.centralWidget()->isEnabled());
    QVERIFY(!game.window.menuBar()->isEnabled());

    QTest::mouseClick(stats->clearButton(), Qt::LeftButton);
    QCOMPARE(stats->wins()->text(), QStringLiteral("0"));
    QCOMPARE(stats->loses()->text(), QStringLiteral("0"));
    QCOMPARE(stats->pwins()->text(), QStringLiteral("0%"));
    QCOMPARE(stats->ploses()->text(), QStringLiteral("0%"));
    const auto stored = readStatistics(game.data.storage);
    QVERIFY(stored);
    QCOMPARE(stored->wins, std::string("0"));
    QCOMPARE(stored->loses, std::string("0"));
    QVERIFY(stats->isVisible());
}

// "OK" and the close button both hide the window and give the main window its input back.
void StatisticsWindowTest::leavingItGivesInputBack_data()
{
    QTest::addColumn<bool>("byFrame");
    QTest::newRow("OK") << false;
    QTest::newRow("closed by its frame") << true;
}

void StatisticsWindowTest::leavingItGivesInputBack()
{
    QFETCH(bool, byFrame);
    TestGame game(2);
    game.window.start();
    game.window.findChild<QAction*>(QStringLiteral("stat"))->trigger();
    ui::StatisticsWindow* stats = game.window.statisticsWindow();
    QVERIFY(!game.window.centralWidget()->isEnabled());

    if (byFrame)
        stats->close();
    else
        QTest::mouseClick(stats->okButton(), Qt::LeftButton);

    QVERIFY(!stats->isVisible());
    QVERIFY(game.window.centralWidget()->isEnabled());
    QVERIFY(game.window.menuBar()->isEnabled());
    QCOMPARE(game.window.focusWidget()->objectName(), QStringLiteral("mulai"));
}

QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
