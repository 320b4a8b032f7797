// The information window in its About and tips forms, its home page link, its placement and
// closing it by its frame or Esc; "&Go to Homepage" without it.

#include "ui_fixture.h"

#include "ui/link_label.h"
#include "ui/text_label.h"

#include <QAction>
#include <QScreen>

using namespace tilvora;
using namespace tilvora::testing;

namespace {

void trigger(TestGame& game, const char* name)
{
    game.window.findChild<QAction*>(QString::fromLatin1(name))->trigger();
}

QPoint screenOrigin(TestGame& game)
{
    return game.window.screen()->geometry().topLeft();
}

}  // namespace

class InfoWindowTest : public QObject {
    Q_OBJECT

private slots:
    void elementsShowAtTheirDesignPlaces_data();
    void elementsShowAtTheirDesignPlaces();
    void aboutShowsTheCreditLineAndTheLink();
    void tipsGoToTheCornerAndAboutStaysWhereTheWindowIs();
    void closedByItsFrameItStartsAfresh_data();
    void closedByItsFrameItStartsAfresh();
    void aboutAfterAPassNoticeOpensWhereTheNoticeWas();
    void goToHomepageOpensOnlyWebAddresses_data();
    void goToHomepageOpensOnlyWebAddresses();
};

// The window's client area and its elements show at their design places and sizes.
void InfoWindowTest::elementsShowAtTheirDesignPlaces_data()
{
    addDesignColumns();
    designRow("mainh", 120, 120, 6255, 615);
    designRow("Label1", 120, 720, 5895, 375);
    designRow("additional", 120, 1200, 6015, 2175);
    designRow("ctrcom", 2760, 2520, 972, 492);
    designRow("emblemZero(0)", 2040, 1800, 495, 255);
    designRow("emblemZero(1)", 2160, 2280, 255, 255);
    designRow("emblemGaple", 3480, 2280, 495, 255);
}

void InfoWindowTest::elementsShowAtTheirDesignPlaces()
{
    TestGame game(1);
    game.window.start();
    trigger(game, "author");
    ui::InfoWindow* info = game.window.infoWindow();
    QVERIFY(info->isVisible());
    QCOMPARE(info->size(), atDesignSize(0, 0, 6255, 3540).size());
    const QWidget* element = elementOfRow(info);
    QVERIFY(element);
    QRect design = designRectOfRow();
    if (element->objectName() == QLatin1String("mainh")) {
        // The design's heading runs past the window's right edge; it wraps inside the window
        // instead, with the margin it has on the left.
        QVERIFY(design.right() >= info->width());
        design.setWidth(info->width() - 2 * design.left());
    }
    QCOMPARE(element->geometry(), design);
}

// About: the credit line in the heading, the link "Click:  " and the address, no body, no OK;
// a click on the link opens the home page.
void InfoWindowTest::aboutShowsTheCreditLineAndTheLink()
{
    TestGame game(1);
    game.window.start();
    trigger(game, "author");

    ui::InfoWindow* info = game.window.infoWindow();
    QVERIFY(info->isVisible());
    QVERIFY(info->isWindow());
    QCOMPARE(info->windowTitle(), QStringLiteral("About this program"));
    QCOMPARE(info->heading()->text(), QStringLiteral("Tilvora for the tests"));
    QCOMPARE(info->heading()->font().pointSizeF(), 11.25);
    QVERIFY(info->heading()->font().bold() && info->heading()->font().italic());
    QCOMPARE(info->link()->text(), QStringLiteral("Click:  https://example.org/tilvora"));
    QCOMPARE(info->link()->foreground(), QColor(0, 0, 255));
    QCOMPARE(info->link()->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!info->body()->isVisible());
    QVERIFY(!info->okButton()->isVisible());

    QCOMPARE(info->size(), QSize(6255 / 15, 3540 / 15));
    QCOMPARE(info->minimumSize(), info->maximumSize());
    QVERIFY(!(info->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(info->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(info->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(info->pos(), screenOrigin(game) + QPoint(45 / 15, 330 / 15));
    QVERIFY(game.window.centralWidget()->isEnabled());  // the main window stays usable

    QTest::mouseClick(info->link(), Qt::LeftButton);
    QCOMPARE(game.desktop.urls, (std::vector<QUrl>{QUrl("https://example.org/tilvora")}));
}

// "&Tips of Game" puts the window in the screen's corner with the tip text; "&About" turns it
// into the About box where it is, and the tips go back to the corner.
void InfoWindowTest::tipsGoToTheCornerAndAboutStaysWhereTheWindowIs()
{
    TestGame game(2);
    game.window.start();
    trigger(game, "tips");

    ui::InfoWindow* info = game.window.infoWindow();
    QVERIFY(info->isVisible());
    QCOMPARE(info->pos(), screenOrigin(game));
    QCOMPARE(info->windowTitle(), QStringLiteral("Tips of Game"));
    QCOMPARE(info->heading()->text(),
             QStringLiteral(
                 "TIPS OF GAME  (The content of help below changes according to the situation)"));
    QVERIFY(info->body()->isVisible());
    QCOMPARE(info->body()->text(), QString::fromStdString(game.state().tipText));
    QVERIFY(info->body()->text().startsWith(QStringLiteral("Tips for this situation:\r\r")));
    QCOMPARE(info->body()->foreground(), QColor(0, 0, 255));

    const QPoint dragged = screenOrigin(game) + QPoint(200, 150);
    info->move(dragged);
    trigger(game, "author");
    QCOMPARE(info->pos(), dragged);
    QCOMPARE(info->windowTitle(), QStringLiteral("About this program"));
    QVERIFY(!info->body()->isVisible());

    trigger(game, "tips");
    QCOMPARE(info->pos(), screenOrigin(game));
    QVERIFY(info->body()->isVisible());

    info->move(dragged);
    trigger(game, "tips");  // again, while it is open
    QCOMPARE(info->pos(), screenOrigin(game));
}

void InfoWindowTest::closedByItsFrameItStartsAfresh_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("About, its frame") << "author" << false;
    QTest::newRow("About, Esc") << "author" << true;
    QTest::newRow("Tips of Game, its frame") << "tips" << false;
    QTest::newRow("Tips of Game, Esc") << "tips" << true;
}

// Closing it by its frame, or by Esc as a new user tries first, hides it; the next About starts
// from the design place.
void InfoWindowTest::closedByItsFrameItStartsAfresh()
{
    QFETCH(QString, entry);
    QFETCH(bool, byEsc);
    TestGame game(3);
    game.window.start();
    trigger(game, qPrintable(entry));
    ui::InfoWindow* info = game.window.infoWindow();
    QVERIFY(info->isVisible());
    if (byEsc) {
        info->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(info));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : info, Qt::Key_Escape);
    } else {
        info->close();
    }
    QVERIFY(!info->isVisible());
    QVERIFY(!game.model().infoWindow.shown);
    QVERIFY(game.desktop.urls.empty());

    trigger(game, "author");
    QVERIFY(info->isVisible());
    QCOMPARE(info->pos(), screenOrigin(game) + QPoint(45 / 15, 330 / 15));
}

// The pass notice's OK hides the window; "&About" then shows it where it was, without body.
void InfoWindowTest::aboutAfterAPassNoticeOpensWhereTheNoticeWas()
{
    const auto position = findPosition([](const Controller& controller) {
        return situationOf(controller) == Situation::PassNotice;
    });
    QVERIFY(position);
    TestGame game(position->seed);
    game.window.start();
    replay(game, *position);
    ui::InfoWindow* info = game.window.infoWindow();
    QVERIFY(info->okButton()->isVisible());
    const QPoint noticePlace = info->pos();
    QVERIFY(noticePlace != screenOrigin(game) + QPoint(45 / 15, 330 / 15));

    QTest::mouseClick(info->okButton(), Qt::LeftButton);
    QVERIFY(!info->isVisible());
    trigger(game, "author");
    QVERIFY(info->isVisible());
    QCOMPARE(info->pos(), noticePlace);
    QVERIFY(!info->okButton()->isVisible());
    QVERIFY(!info->body()->isVisible());
}

// "&Go to Homepage" opens the build's address without showing the window, and only when it is
// a web address.
void InfoWindowTest::goToHomepageOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("homePage");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.org/tilvora" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
}

void InfoWindowTest::goToHomepageOpensOnlyWebAddresses()
{
    QFETCH(QString, homePage);
    QFETCH(bool, opened);
    TestGame game(4, AppInfo{homePage.toStdString(), "credit"});
    game.window.start();
    trigger(game, "go");
    QCOMPARE(game.desktop.urls.size(), std::size_t(opened ? 1 : 0));
    QVERIFY(!game.window.infoWindow()->isVisible());
}

QTEST_MAIN(InfoWindowTest)
#include "info_window_test.moc"
