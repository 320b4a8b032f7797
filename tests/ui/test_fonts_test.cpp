// The tests' own font set-up is in force: the Liberation faces and no others, Liberation Sans
// for text that names no face, and the design faces found among them. Every measurement of
// text in the other tests holds only on these faces.

#include "ui/design_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

using namespace tilvora;

class TestFontsTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheLiberationFacesAreInstalled();
    void eachFontResolvesToItsLiberationFace_data();
    void eachFontResolvesToItsLiberationFace();
};

void TestFontsTest::onlyTheLiberationFacesAreInstalled()
{
    const QStringList families = QFontDatabase::families();
    for (const char* wanted : {"Liberation Sans", "Liberation Serif"}) {
        QVERIFY2(
            families.contains(QLatin1String(wanted)),
            qPrintable(QStringLiteral("%1 is missing (Debian: fonts-liberation2); fonts seen: %2")
                           .arg(QLatin1String(wanted), families.join(QStringLiteral(", ")))));
    }
    // Qt lists its generic names beside the faces themselves.
    const QStringList generic{QStringLiteral("Sans Serif"), QStringLiteral("Serif"),
                              QStringLiteral("Monospace")};
    for (const QString& family : families) {
        QVERIFY2(family.startsWith(QLatin1String("Liberation ")) || generic.contains(family),
                 qPrintable(QStringLiteral("a font other than Liberation: %1").arg(family)));
    }
}

void TestFontsTest::eachFontResolvesToItsLiberationFace_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("face");
    QTest::newRow("a label's own font") << QLabel().font() << QStringLiteral("Liberation Sans");
    QTest::newRow("the application's font")
        << QApplication::font() << QStringLiteral("Liberation Sans");
    QTest::newRow("design sans") << ui::designFont(layout::Face::Sans, 8.25)
                                 << QStringLiteral("Liberation Sans");
    QTest::newRow("design sans, bold")
        << ui::designFont(layout::Face::Sans, 12, true) << QStringLiteral("Liberation Sans");
    QTest::newRow("design serif") << ui::designFont(layout::Face::Serif, 18)
                                  << QStringLiteral("Liberation Serif");
    QTest::newRow("fixed pitch") << QFontDatabase::systemFont(QFontDatabase::FixedFont)
                                 << QStringLiteral("Liberation Mono");
}

void TestFontsTest::eachFontResolvesToItsLiberationFace()
{
    QFETCH(QFont, font);
    QFETCH(QString, face);
    QCOMPARE(QFontInfo(font).family(), face);
}

QTEST_MAIN(TestFontsTest)
#include "test_fonts_test.moc"
