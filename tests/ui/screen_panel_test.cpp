// The screen option panel on the main window: its design places, the table laid out anew
// from the design at each setting, and its OK writing the setting.

#include "ui_fixture.h"

#include "model/layout.h"
#include "storage/results.h"
#include "ui/table_surface.h"
#include "ui/text_label.h"

#include <array>
#include <optional>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>

using namespace tilvora;
using namespace tilvora::testing;

namespace {

// The place, size, visibility and font of every element of the table.
struct Snapshot {
    QList<QRect> geometry;
    QList<bool> shown;
    QList<qreal> points;
    ui::TableScene scene;

    bool operator==(const Snapshot& other) const
    {
        return geometry == other.geometry && shown == other.shown && points == other.points
               && scene == other.scene;
    }
};

Snapshot snapshot(TestGame& game)
{
    Snapshot shot;
    auto* surface = game.element<ui::TableSurface>(QStringLiteral("mejautamaClient"));
    for (QWidget* widget : surface->findChildren<QWidget*>()) {
        shot.geometry << widget->geometry();
        shot.shown << widget->isVisible();
        shot.points << widget->font().pointSizeF();
    }
    shot.scene = surface->scene();
    return shot;
}

}  // namespace

class ScreenPanelTest : public QObject {
    Q_OBJECT

private slots:
    void screenPanelShowsAtItsDesignPlaces_data();
    void screenPanelShowsAtItsDesignPlaces();
    void screenPanelRescalesFromTheDesign_data();
    void screenPanelRescalesFromTheDesign();
    void screenPanelOkWritesTheSetting();
};

// The screen option panel shows at its design places and size.
void ScreenPanelTest::screenPanelShowsAtItsDesignPlaces_data()
{
    addDesignColumns();
    designRow("ScreenControl", 600, 1800, 2055, 975);
    designRow("scrctrl", 840, 2040, 1575, 255);
    designRow("MinMax", 720, 2280, 1695, 375);
    designRow("cmdscreen", 1320, 2640, 615, 255);
    designRow("gambarscr", 600, 2760, 2055, 1935);
}

void ScreenPanelTest::screenPanelShowsAtItsDesignPlaces()
{
    TestGame game(1, kTestApp, kDesignScreen);
    game.window.start();
    action(game, "scr")->trigger();
    QVERIFY(game.model().screenPanelOpen);
    const QWidget* element = elementOfRow(game.window.centralWidget());
    QVERIFY(element);
    QCOMPARE(element->geometry(), designRectOfRow());
}

// Both "Screen&Option" entries open the unscaled panel; moving the scroll bar 99 -> 98 -> 99
// rescales every element from its design value and restores the layout exactly.
void ScreenPanelTest::screenPanelRescalesFromTheDesign_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("on the menu bar") << "scr";
    QTest::newRow("under Help") << "helpscr";
}

void ScreenPanelTest::screenPanelRescalesFromTheDesign()
{
    QFETCH(QString, entry);
    TestGame game(4);
    game.window.start();
    QTRY_VERIFY(!game.window.isGliding());
    action(game, qPrintable(entry))->trigger();

    auto* bar = game.element<QScrollBar>(QStringLiteral("scrctrl"));
    for (const char* part : {"ScreenControl", "MinMax", "scrctrl", "cmdscreen", "gambarscr"})
        QVERIFY2(game.element(QString::fromLatin1(part))->isVisible(), part);
    QVERIFY(!action(game, "how")->isEnabled());
    QCOMPARE(bar->geometry(), ui::toPixels(layout::kScreenScrollBar, 1.0));
    QCOMPARE(game.element(QStringLiteral("gambarscr"))->geometry(),
             ui::toPixels(layout::kScreenPicture, 1.0));
    QCOMPARE(game.element<ui::TextLabel>(QStringLiteral("MinMax"))->text(),
             QStringLiteral("    Min                 Max      "));
    QCOMPARE(bar->minimum(), 70);
    QCOMPARE(bar->maximum(), 99);
    QCOMPARE(bar->value(), 99);

    const Snapshot atDesign = snapshot(game);
    const double factor99 = game.factor();
    const int slot = slotOfDoubleZero(game.state());

    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(game.model().screenSetting, 98);
    const double factor98 = factor99 * 98 / 99;
    QCOMPARE(game.factor(), factor98);
    QCOMPARE(game.window.card(slot)->geometry(),
             cardRect(game.model().cards[slot].place, factor98));
    QCOMPARE(game.element(QStringLiteral("sisa(0)"))->geometry(),
             ui::toPixels(layout::kCounter[0].rect, factor98));
    QCOMPARE(game.element(QStringLiteral("tanda"))->font().pointSizeF(), 18 * factor98);
    // The panel and the key catcher keep their design size.
    QCOMPARE(bar->geometry(), ui::toPixels(layout::kScreenScrollBar, 1.0));
    QCOMPARE(game.element(QStringLiteral("hilang"))->geometry(),
             ui::toPixels(layout::kKeyCatcher, 1.0));
    QVERIFY(!(snapshot(game) == atDesign));

    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(game.model().screenSetting, 99);
    QVERIFY(snapshot(game) == atDesign);
}

// The panel's OK closes it and writes the levels and the setting to the settings file.
void ScreenPanelTest::screenPanelOkWritesTheSetting()
{
    TestGame game(4);
    game.window.start();
    action(game, "scr")->trigger();
    auto* bar = game.element<QScrollBar>(QStringLiteral("scrctrl"));
    bar->setValue(85);
    QCOMPARE(game.model().screenSetting, 85);

    QTest::mouseClick(game.element<QPushButton>(QStringLiteral("cmdscreen")), Qt::LeftButton);
    QVERIFY(!bar->isVisible());
    QVERIFY(!game.element(QStringLiteral("ScreenControl"))->isVisible());
    QVERIFY(action(game, "how")->isEnabled());
    QCOMPARE(game.data.storage.readSettings().value_or(""), std::string("1/1/85\r\n"));
}

QTEST_MAIN(ScreenPanelTest)
#include "screen_panel_test.moc"
