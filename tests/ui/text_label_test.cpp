// The label: it breaks lines at '\r', fits its font to a long text and its width to its text.

#include "model/layout.h"
#include "ui/design_font.h"
#include "ui/text_label.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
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
            if (qAbs(pixel.red() - ink.red()) + qAbs(pixel.green() - ink.green())
                    + qAbs(pixel.blue() - ink.blue())
                < 200) {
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

class TextLabelTest : public QObject {
    Q_OBJECT

private slots:
    void labelStartsANewLineAtEachCarriageReturn_data();
    void labelStartsANewLineAtEachCarriageReturn();
    void bannerShrinksItsFontToShowALongTextWhole_data();
    void bannerShrinksItsFontToShowALongTextWhole();
    void fittingAnswersForEachFontAreaAndText();
    void labelWidthFollowsItsTextAndFont();
};

void TextLabelTest::labelStartsANewLineAtEachCarriageReturn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << "Tips" << 1;
    QTest::newRow("one break") << "Tips\rmore" << 2;
    QTest::newRow("an empty line after the heading") << "Tips\r\rmore" << 2;
    QTest::newRow("three lines") << "a\rb\rc" << 3;
}

void TextLabelTest::labelStartsANewLineAtEachCarriageReturn()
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

void TextLabelTest::bannerShrinksItsFontToShowALongTextWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shrinks");
    QTest::newRow("fits") << "Your Turn" << false;
    QTest::newRow("twice the banner's width")
        << "Computer's turn again. Wait! Computer's Turn. Click Next" << true;
}

// The banner is one line high: with a face wider than the design's, a text longer than its
// width would be cut off.
void TextLabelTest::bannerShrinksItsFontToShowALongTextWhole()
{
    QFETCH(QString, text);
    QFETCH(bool, shrinks);
    const double factor = 0.96;
    const layout::Label& banner = layout::kBanner;
    const QRectF area(0, 0, banner.rect.width * factor / 15, banner.rect.height * factor / 15);
    const QFont font =
        ui::designFont(banner.look.face, banner.look.points * factor, banner.look.bold);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

    const QFont fitted = ui::fittedFont(font, area, flags, text);

    const QRectF needed = QFontMetricsF(fitted).boundingRect(area, flags, text);
    QVERIFY(needed.width() <= area.width() + 0.5);
    QVERIFY(needed.height() <= area.height() + 0.5);
    QCOMPARE(fitted.pointSizeF() < font.pointSizeF(), shrinks);
}

// Fitting the same text again in another area, or another text in the same area, gets its own
// answer: nothing fitted before stands in for it.
void TextLabelTest::fittingAnswersForEachFontAreaAndText()
{
    const layout::Label& banner = layout::kBanner;
    const QRectF narrow(0, 0, banner.rect.width / 15.0, banner.rect.height / 15.0);
    const QRectF wide(0, 0, narrow.width() * 4, narrow.height() * 2);
    const QString longText =
        QStringLiteral("Computer's turn again. Wait! Computer's Turn. Click Next");
    const QString shortText = QStringLiteral("Your Turn");
    const QFont font = ui::designFont(banner.look.face, banner.look.points, banner.look.bold);
    const QFont larger =
        ui::designFont(banner.look.face, banner.look.points * 1.5, banner.look.bold);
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
void TextLabelTest::labelWidthFollowsItsTextAndFont()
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

QTEST_MAIN(TextLabelTest)
#include "text_label_test.moc"
