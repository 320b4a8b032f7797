// The Qt host: messages over a fresh render, the turn timer, the pointer, the browser and the
// end of the program, against a recording window and desktop.

#include "ui_fixture.h"

#include <QSignalSpy>

using namespace tilvora;
using namespace tilvora::testing;

namespace {

class RecordingWindow final : public ui::HostWindow {
public:
    QWidget* messageParent() override { return &parent; }
    void renderNow() override { log << QStringLiteral("render"); }
    void turnTimerFired() override { ++ticks; }
    QPoint pointerTarget(const PointerAim& aim) override
    {
        aims.push_back(aim);
        return target;
    }
    void glideCard(int slot, const std::vector<TwipPoint>& path) override
    {
        glides.emplace_back(slot, path);
    }
    void closeForQuit() override { log << QStringLiteral("close"); }

    QWidget parent;
    QStringList log;
    int ticks = 0;
    QPoint target{321, 123};
    std::vector<PointerAim> aims;
    std::vector<std::pair<int, std::vector<TwipPoint>>> glides;
};

struct HostUnderTest {
    HostUnderTest()
    {
        desktop.whileOpen = [this](const QString& text) {
            window.log << QStringLiteral("message ") + text;
        };
    }

    RecordingWindow window;
    FakeDesktop desktop;
    ui::QtHost host{window, desktop};
};

}  // namespace

class QtHostTest : public QObject {
    Q_OBJECT

private slots:
    void messageShowsOverAFreshRenderTitledTilvora();
    void turnTimerTicksAtItsIntervalUntilStopped();
    void theCoresAddressReachesTheBrowser();
    void pointerGoesWhereTheWidgetsAre();
    void quitStopsTheTimerClosesTheWindowsThenLeaves();
    void glideHintsReachTheWindow();
};

// The core's message opens after the window has shown what the core set, titled "Tilvora".
void QtHostTest::messageShowsOverAFreshRenderTitledTilvora()
{
    HostUnderTest t;
    t.host.showMessage(MessageId::ComputerPasses, "Computer Passes. It is now your turn.");
    QCOMPARE(t.window.log,
             (QStringList{"render", "message Computer Passes. It is now your turn."}));
    QCOMPARE(t.desktop.messages.size(), std::size_t{1});
    QCOMPARE(t.desktop.messages[0].title, QStringLiteral("Tilvora"));
}

// jam ticks the window at the interval the core asked for, and not after it was stopped.
void QtHostTest::turnTimerTicksAtItsIntervalUntilStopped()
{
    HostUnderTest t;
    QVERIFY(!t.host.turnTimer().isActive());
    t.host.startTimer(20);
    QVERIFY(t.host.turnTimer().isActive());
    QCOMPARE(t.host.turnTimer().interval(), 20);
    QTRY_VERIFY(t.window.ticks >= 2);

    t.host.stopTimer();
    QVERIFY(!t.host.turnTimer().isActive());
    const int ticks = t.window.ticks;
    QTest::qWait(60);
    QCOMPARE(t.window.ticks, ticks);

    t.host.startTimer(1000);  // a new interval replaces the old one
    QCOMPARE(t.host.turnTimer().interval(), 1000);
}

// The address the core hands on reaches the browser as it is; which addresses are web
// addresses is the core's rule.
void QtHostTest::theCoresAddressReachesTheBrowser()
{
    HostUnderTest t;
    t.host.openUrl("https://example.org/tilvora");
    QCOMPARE(t.desktop.urls,
             (std::vector<QUrl>{QUrl(QStringLiteral("https://example.org/tilvora"))}));
}

// The pointer goes where the window's widgets put the aim, not to the core's design frame.
void QtHostTest::pointerGoesWhereTheWidgetsAre()
{
    HostUnderTest t;
    PointerAim aim;
    aim.kind = PointerAim::Kind::Glide;
    aim.progress = 0.25;
    aim.slot = 4;
    aim.topNumber = false;
    t.host.setPointer(112, 230, aim);

    QCOMPARE(t.desktop.pointer, (std::vector<QPoint>{t.window.target}));
    QCOMPARE(t.window.aims.size(), std::size_t{1});
    QCOMPARE(t.window.aims[0].slot, 4);
    QCOMPARE(t.window.aims[0].progress, 0.25);
    QVERIFY(!t.window.aims[0].topNumber);
}

// Quitting stops jam, closes the windows without the closing step and leaves the event loop.
void QtHostTest::quitStopsTheTimerClosesTheWindowsThenLeaves()
{
    HostUnderTest t;
    t.host.startTimer(1000);
    t.host.quit();
    QVERIFY(!t.host.turnTimer().isActive());
    QCOMPARE(t.window.log, QStringList{"close"});
    QCOMPARE(t.desktop.quits, 1);
}

void QtHostTest::glideHintsReachTheWindow()
{
    HostUnderTest t;
    const std::vector<TwipPoint> path{{3360, 9400}, {4000, 8000}};
    t.host.cardGlides(3, path);
    QCOMPARE(t.window.glides.size(), std::size_t{1});
    QCOMPARE(t.window.glides[0].first, 3);
    QVERIFY(t.window.glides[0].second == path);
}

QTEST_MAIN(QtHostTest)
#include "qt_host_test.moc"
