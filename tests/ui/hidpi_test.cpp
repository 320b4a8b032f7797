// The table on a screen of two device pixels to the pixel: drawn at the device's resolution,
// laid out as on a screen of one. CTest runs this program twice, on a 1920 by 1080 screen at
// scale 1 and on a 3840 by 2160 screen at scale 2; each run writes its picture and its layout
// to TILVORA_HIDPI_OUT, and a third test compares the two layouts.

#include "ui_fixture.h"

#include "ui/game_icon.h"

#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTextStream>

using namespace tilvora;
using namespace tilvora::testing;

namespace {

// Steps of more than half the full contrast between the two device pixels of one
// device-independent pixel, across or down. A picture scaled up from half its resolution has
// none: nearest-pixel scaling repeats each pixel, smooth scaling halves each step. A picture
// drawn for its pixels has them along glyphs and slanted lines.
int fineEdges(const QImage& image)
{
    const auto contrast = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
    };
    constexpr int kHalfContrast = 3 * 255 / 2;
    int edges = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb here = image.pixel(x, y);
            if (x % 2 == 0 && x + 1 < image.width()
                && contrast(here, image.pixel(x + 1, y)) > kHalfContrast)
                ++edges;
            if (y % 2 == 0 && y + 1 < image.height()
                && contrast(here, image.pixel(x, y + 1)) > kHalfContrast)
                ++edges;
        }
    }
    return edges;
}

// Every named widget that the game places, with its place in device-independent pixels, one a
// line. The table's surface is left out: it fills whatever the platform leaves of the screen
// inside the window's frame, whose width is counted in device pixels.
QStringList layoutLines(const QMainWindow& window)
{
    QStringList lines;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || !widget->isVisibleTo(&window)
            || widget == window.centralWidget())
            continue;
        const QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        lines << QStringLiteral("%1 %2 %3 %4 %5 %6pt")
                     .arg(widget->objectName())
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height())
                     .arg(widget->font().pointSizeF());
    }
    lines.sort();
    return lines;
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void tableIsDrawnForTheDevicesPixels();
};

// The window's picture has the device's pixels: its size is the window's times the ratio, and
// at a ratio of 2 its texts and lines carry detail finer than a device-independent pixel.
// The icon offers pictures of the device's size too.
void HiDpiTest::tableIsDrawnForTheDevicesPixels()
{
    const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    TestGame game(7);
    game.window.start();
    QTRY_VERIFY(!game.window.isGliding());
    QCOMPARE(game.window.devicePixelRatioF(), ratio);
    // The layout reads the screen in device-independent pixels: the same at both ratios.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1920, 1080));

    const QImage picture = game.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), game.window.size() * ratio);
    if (ratio >= 2) {
        const int edges = fineEdges(picture);
        QVERIFY2(edges > 1000, qPrintable(QStringLiteral("%1 fine edges").arg(edges)));
        // The measure tells: the same picture through half its resolution has none.
        const QImage half =
            picture.scaled(picture.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(
            fineEdges(half.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
            0);
        QCOMPARE(fineEdges(half.scaled(picture.size())), 0);
        qInfo("%d fine edges", edges);
    }

    const QPixmap icon = ui::gameIcon().pixmap(QSize(32, 32), ratio);
    QCOMPARE(icon.size(), QSize(32, 32) * ratio);

    const QString out = qEnvironmentVariable("TILVORA_HIDPI_OUT");
    if (!out.isEmpty()) {
        QVERIFY(picture.save(out + QStringLiteral(".png")));
        QFile file(out + QStringLiteral(".layout"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream(&file) << QStringLiteral("factor %1\n").arg(game.factor(), 0, 'g', 17)
                           << layoutLines(game.window).join(QLatin1Char('\n')) << '\n';
    }
}

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
