// The drawn elements: labels break lines at '\r', a card answers a double-click on itself or
// its numbers, and the key holders are never seen.

#include "model/layout.h"
#include "ui/scaling.h"
#include "ui/widgets.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tilvora;

namespace {

// Rows (or columns) holding a pixel of the given colour.
QList<int> inkLines(const QImage& image, const QColor& ink, bool rows)
{
    QList<int> lines;
    const int outer = rows ? image.height() : image.width();
    const int inner = rows ? image.width() : image.height();
    for (int i = 0; i < outer; ++i) {
        for (int j = 0; j < inner; ++j) {
            const QColor pixel = rows ? image.pixelColor(j, i) : image.pixelColor(i, j);
            if (qAbs(pixel.red() - ink.red()) + qAbs(pixel.green() - ink.green()) +
                    qAbs(pixel.blue() - ink.blue()) < 200) {
                lines << i;
                break;
            }
        }
    }
    return lines;
}

// How many separate bands the lines form.
int bands(const QList<int>& lines)
{
    int count = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (i == 0 || lines[i] != lines[i - 1] + 1)
            ++count;
    }
    return count;
}

const layout::LabelLook kBlueOnGreen{0x0000FF, 0x80FF80, true, 12, true, false, false, false};

}  // namespace

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void labelStartsANewLineAtEachCarriageReturn_data();
    void labelStartsANewLineAtEachCarriageReturn();
    void cardAnswersADoubleClickOnItselfAndItsNumbers_data();
    void cardAnswersADoubleClickOnItselfAndItsNumbers();
    void cardLaysOutItsNumbersAtTheFactor();
    void keyHoldersAreNeverSeen();
    void bannerShrinksItsFontToShowALongTextWhole_data();
    void bannerShrinksItsFontToShowALongTextWhole();
    void fittingAnswersForEachFontAreaAndText();
    void labelWidthFollowsItsTextAndFont();
    void iconIsTheInstalledOneElseTheBuiltInCopy();
    void builtInIconShowsEachSizesOwnPicture();
};

void WidgetsTest::bannerShrinksItsFontToShowALongTextWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shrinks");
    QTest::newRow("fits") << "Your Turn" << false;
    QTest::newRow("twice the banner's width") << "Computer's turn again. Wait! Computer's Turn. Click Next"
                                            << true;
}

// The banner is one line high: with a face wider than the design's, a text longer than its
// width would be cut off.
void WidgetsTest::bannerShrinksItsFontToShowALongTextWhole()
{
    QFETCH(QString, text);
    QFETCH(bool, shrinks);
    const double factor = 0.96;
    const layout::Label& banner = layout::kBanner;
    const QRectF area(0, 0, banner.rect.width * factor / 15, banner.rect.height * factor / 15);
    const QFont font = ui::designFont(banner.look.face, banner.look.points * factor, banner.look.bold);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

    const QFont fitted = ui::fittedFont(font, area, flags, text);

    const QRectF needed = QFontMetricsF(fitted).boundingRect(area, flags, text);
    QVERIFY(needed.width() <= area.width() + 0.5);
    QVERIFY(needed.height() <= area.height() + 0.5);
    QCOMPARE(fitted.pointSizeF() < font.pointSizeF(), shrinks);
}

// Fitting the same text again in another area, or another text in the same area, gets its own
// answer: nothing fitted before stands in for it.
void WidgetsTest::fittingAnswersForEachFontAreaAndText()
{
    const layout::Label& banner = layout::kBanner;
    const QRectF narrow(0, 0, banner.rect.width / 15.0, banner.rect.height / 15.0);
    const QRectF wide(0, 0, narrow.width() * 4, narrow.height() * 2);
    const QString longText = QStringLiteral("Computer's turn again. Wait! Computer's Turn. Click Next");
    const QString shortText = QStringLiteral("Your Turn");
    const QFont font = ui::designFont(banner.look.face, banner.look.points, banner.look.bold);
    const QFont larger = ui::designFont(banner.look.face, banner.look.points * 1.5, banner.look.bold);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

    struct Step {
        const char* what;
        QFont font;
        QRectF area;
        QString text;
        bool shrinks;
    };
    const Step steps[] = {
        {"long text, narrow", font, narrow, longText, true},
        {"long text, wide", font, wide, longText, false},
        {"short text, narrow", font, narrow, shortText, false},
        {"long text, narrow, again", font, narrow, longText, true},
        {"short text, narrow, larger font", larger, narrow, shortText, true},
        {"short text, wide, larger font", larger, wide, shortText, false},
    };
    for (const Step& step : steps) {
        const QFont fitted = ui::fittedFont(step.font, step.area, flags, step.text);
        const QRectF needed = QFontMetricsF(fitted).boundingRect(step.area, flags, step.text);
        QVERIFY2(needed.width() <= step.area.width() + 0.5, step.what);
        QVERIFY2(needed.height() <= step.area.height() + 0.5, step.what);
        QVERIFY2((fitted.pointSizeF() < step.font.pointSizeF()) == step.shrinks, step.what);
        QCOMPARE(fitted.bold(), step.font.bold());
        QCOMPARE(fitted.families(), step.font.families());
    }
}

// A label fitted to its text widens for a longer one, narrows back for a shorter one, and
// widens again when its font grows with the factor.
void WidgetsTest::labelWidthFollowsItsTextAndFont()
{
    ui::TextLabel label(layout::kStatsShareLook);
    label.resize(1, 20);
    const auto fitted = [&label](const QString& text) {
        label.setText(text);
        label.fitWidth(1);
        return label.width();
    };
    const int shortWidth = fitted(QStringLiteral("0%"));
    const int longWidth = fitted(QStringLiteral("100%"));
    QVERIFY(longWidth > shortWidth);
    QCOMPARE(longWidth, QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("100%")) + 2);
    QCOMPARE(fitted(QStringLiteral("0%")), shortWidth);
    QCOMPARE(fitted(QStringLiteral("0%   ")), shortWidth);  // trailing blanks need no room

    label.setFactor(2.0);
    QVERIFY(fitted(QStringLiteral("100%")) > longWidth);
}

void WidgetsTest::labelStartsANewLineAtEachCarriageReturn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << "Tips" << 1;
    QTest::newRow("one break") << "Tips\rmore" << 2;
    QTest::newRow("an empty line after the heading") << "Tips\r\rmore" << 2;
    QTest::newRow("three lines") << "a\rb\rc" << 3;
}

void WidgetsTest::labelStartsANewLineAtEachCarriageReturn()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    ui::TextLabel label(kBlueOnGreen);
    label.resize(300, 200);
    label.setText(text);
    const QImage image = label.grab().toImage();
    const QList<int> rows = inkLines(image, QColor(0, 0, 255), true);
    QCOMPARE(bands(rows), lines);
    if (text.contains(QStringLiteral("\r\r"))) {
        // The empty line leaves a gap of at least one line's height.
        int widest = 0;
        for (int i = 1; i < rows.size(); ++i)
            widest = std::max(widest, rows[i] - rows[i - 1]);
        QVERIFY(widest > label.fontMetrics().height());
    }
}

void WidgetsTest::cardAnswersADoubleClickOnItselfAndItsNumbers_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("answered");
    QTest::newRow("panel") << 0 << int(Qt::LeftButton) << true;
    QTest::newRow("top number") << 1 << int(Qt::LeftButton) << true;
    QTest::newRow("bottom number") << 2 << int(Qt::LeftButton) << true;
    QTest::newRow("right button") << 0 << int(Qt::RightButton) << false;
}

void WidgetsTest::cardAnswersADoubleClickOnItselfAndItsNumbers()
{
    QFETCH(int, target);
    QFETCH(int, button);
    QFETCH(bool, answered);
    QWidget table;
    ui::CardPanel card(5, &table);
    Card numbers{2, 6, kInHand, true};  // covered: the cover does not swallow the click
    card.render(numbers, CardView{}, 1.0);
    QSignalSpy spy(&card, &ui::CardPanel::doubleClicked);

    QWidget* clicked = target == 0 ? static_cast<QWidget*>(&card)
                     : target == 1 ? static_cast<QWidget*>(card.topNumber())
                                   : static_cast<QWidget*>(card.bottomNumber());
    QTest::mouseDClick(clicked, Qt::MouseButton(button));
    QCOMPARE(spy.count(), answered ? 1 : 0);
    if (answered)
        QCOMPARE(spy.at(0).at(0).toInt(), 5);
}

// The panel and its children follow the factor; the numbers show on their colours.
void WidgetsTest::cardLaysOutItsNumbersAtTheFactor()
{
    ui::CardPanel card(0);
    CardView view;
    view.bottomColour = Colour::Red;
    card.render(Card{3, 4, kInHand, false}, view, 0.96);
    QCOMPARE(card.size(), QSize(32, 70));
    QCOMPARE(card.topNumber()->geometry(), ui::toPixels(layout::kTopNumber, 0.96));
    QCOMPARE(card.bottomNumber()->geometry(), ui::toPixels(layout::kBottomNumber, 0.96));
    QCOMPARE(card.topNumber()->text(), QStringLiteral("3"));
    QCOMPARE(card.bottomNumber()->text(), QStringLiteral("4"));
    QCOMPARE(card.topNumber()->background(), QColor(192, 255, 192));
    QCOMPARE(card.bottomNumber()->background(), QColor(255, 0, 0));
    QCOMPARE(card.topNumber()->font().pointSizeF(), 8.25 * 0.96);
    QVERIFY(card.topNumber()->font().bold());
    QVERIFY(card.cover()->isHidden());

    card.render(Card{3, 4, kInHand, true}, view, 1.35);
    QCOMPARE(card.size(), QSize(45, 99));
    QVERIFY(!card.cover()->isHidden());
    QCOMPARE(card.cover()->geometry(), card.rect());
}

// The Discard button and the key catcher hold the focus but draw nothing at all.
void WidgetsTest::keyHoldersAreNeverSeen()
{
    QWidget parent;
    parent.resize(100, 100);
    ui::KeyHolderButton holder(QStringLiteral("Discard"), &parent);
    holder.setGeometry(10, 10, 60, 30);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const QImage image = holder.grab().toImage();
    const QColor first = image.pixelColor(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixelColor(x, y), first);
    }
    holder.setFocus();
    QVERIFY(holder.hasFocus() || parent.focusWidget() == &holder);
}

// Without the icon installed the window shows the built-in pictures, one for each size of the
// hicolor theme; installed in the desktop's theme, the theme's icon is the one shown.
void WidgetsTest::iconIsTheInstalledOneElseTheBuiltInCopy()
{
    QTemporaryDir themes;
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    const QIcon builtIn = ui::gameIcon();
    QVERIFY(!builtIn.isNull());
    QVERIFY(builtIn.name().isEmpty());
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(builtIn.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        QCOMPARE(builtIn.pixmap(QSize(size, size)).size(), QSize(size, size));
    }

    const QString folder = themes.path() + QStringLiteral("/hicolor/48x48/apps");
    QVERIFY(QDir().mkpath(folder));
    QFile index(themes.path() + QStringLiteral("/hicolor/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    QImage installed(48, 48, QImage::Format_ARGB32);
    installed.fill(Qt::magenta);
    QVERIFY(installed.save(folder + QLatin1Char('/') + ui::kAppId + QStringLiteral(".png")));

    const QIcon themed = ui::gameIcon();
    QCOMPARE(themed.name(), ui::kAppId);
    QCOMPARE(themed.pixmap(QSize(48, 48)).toImage().pixelColor(24, 24), QColor(Qt::magenta));
}

// Each size of the built-in icon is that size's own picture, not another one scaled.
void WidgetsTest::builtInIconShowsEachSizesOwnPicture()
{
    QTemporaryDir themes;
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    const QIcon builtIn = ui::gameIcon();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/hicolor/%1x%1/apps/").arg(size) + ui::kAppId +
                             QStringLiteral(".png");
        const QImage picture(file);
        QVERIFY2(!picture.isNull(), qPrintable(file));
        const QImage shown = builtIn.pixmap(QSize(size, size)).toImage();
        // Both premultiplied: the way back from premultiplied alpha is not exact.
        constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;
        QCOMPARE(shown.convertToFormat(kFormat), picture.convertToFormat(kFormat));
    }
}

QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
