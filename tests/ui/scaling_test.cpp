// From design twips to pixels: positions to the nearest pixel, each property of a rectangle by
// itself, line widths with halves to the even neighbour and never below one pixel.

#include "ui/scaling.h"

#include <QTest>

using namespace tilvora;

// Checks the conversions from design units to pixels and colours against figures worked out by
// hand. Qt Test runs each private slot as a test; one whose name ends in _data instead fills the
// table for its namesake, which then runs once per row. Column names and types must match between
// addColumn and QFETCH, or the test aborts at run time.
class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void positionsRoundToTheNearestPixel_data();
    void positionsRoundToTheNearestPixel();
    void rectanglesScaleEachPropertyByItself();
    void lineWidthsRoundHalvesToEven_data();
    void lineWidthsRoundHalvesToEven();
    void coloursComeFromTheirHexValue();
};

void ScalingTest::positionsRoundToTheNearestPixel_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("pixels");
    QTest::newRow("design scale") << 1500.0 << 1.0 << 100;
    QTest::newRow("card width at 0.96") << 495.0 << 0.96 << 32;                      // 31.68
    QTest::newRow("card height at 0.96") << 1095.0 << 0.96 << 70;                    // 70.08
    QTest::newRow("player row at 0.96") << 9400.0 << 0.96 << 602;                    // 601.6
    // At factor 1.0 a pixel is 15 twips, so 22.5 / 15 is an exact half.
    QTest::newRow("half rounds up") << 22.5 << 1.0 << 2;                             // 1.5
    QTest::newRow("setting 70 on 768 lines") << 14760.0 << 70 / 99.0 * 0.96 << 668;  // 667.9
    QTest::newRow("zero") << 0.0 << 0.75 << 0;
}

void ScalingTest::positionsRoundToTheNearestPixel()
{
    QFETCH(double, twips);
    QFETCH(double, factor);
    QFETCH(int, pixels);
    QCOMPARE(ui::toPixels(twips, factor), pixels);
}

// Rounding both edges and subtracting would give a width of 109: the right edge, 7935 x 0.96 / 15
// = 507.84, goes to 508, less 399.
void ScalingTest::rectanglesScaleEachPropertyByItself()
{
    // 6240 x 0.96 / 15 = 399.36, 1695 x 0.96 / 15 = 108.48: the size does not follow the
    // rounding of the edges.
    QCOMPARE(ui::toPixels(layout::Rect{6240, 4680, 1695, 1695}, 0.96), QRect(399, 300, 108, 108));
    QCOMPARE(ui::toPixels(TwipPoint{6840, 5040}, 0.96), QPoint(438, 323));
    QCOMPARE(ui::toPixels(layout::Segment{360, 1560, 14760, 1560}, 0.96), QLine(23, 100, 945, 100));
}

// Widths are not divided by 15 as twips are: 10 x 0.96 is already the pixel value.
void ScalingTest::lineWidthsRoundHalvesToEven_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("pixels");
    QTest::newRow("table border at 0.96") << 10 << 0.96 << 10;  // 9.6
    QTest::newRow("slanting line at 0.96") << 5 << 0.96 << 5;   // 4.8
    // This row tells the rule from rounding halves up, which would give 5.
    QTest::newRow("4.5 goes to 4") << 5 << 0.9 << 4;
    QTest::newRow("3.5 goes to 4") << 5 << 0.7 << 4;
    QTest::newRow("1.5 goes to 2") << 3 << 0.5 << 2;
    // 0.4 would round to 0, so the minimum of one pixel applies.
    QTest::newRow("never 0") << 1 << 0.4 << 1;
    QTest::newRow("grows on a tall screen") << 10 << 1.35 << 14;  // 13.5
}

void ScalingTest::lineWidthsRoundHalvesToEven()
{
    QFETCH(int, width);
    QFETCH(double, factor);
    QFETCH(int, pixels);
    QCOMPARE(ui::lineWidth(width, factor), pixels);
}

void ScalingTest::coloursComeFromTheirHexValue()
{
    QCOMPARE(ui::toColor(0xC0FFC0), QColor(192, 255, 192));
    // Three different bytes pin the order, red highest: swapping red and blue would give 192, 224,
    // 255.
    QCOMPARE(ui::toColor(0xFFE0C0), QColor(255, 224, 192));
    QCOMPARE(ui::toColor(0x0000C0), QColor(0, 0, 192));
}

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
