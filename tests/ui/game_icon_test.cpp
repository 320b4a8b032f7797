// The game's icon: the installed one, else the built-in pictures of every size.

#include "ui/game_icon.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace tilvora;

class GameIconTest : public QObject {
    Q_OBJECT

private slots:
    void iconIsTheInstalledOneElseTheBuiltInCopy();
    void builtInIconShowsEachSizesOwnPicture();
};

// Without the icon installed the window shows the built-in pictures, one for each size of the
// hicolor theme; installed in the desktop's theme, the theme's icon is the one shown.
void GameIconTest::iconIsTheInstalledOneElseTheBuiltInCopy()
{
    QTemporaryDir themes;
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    const QIcon builtIn = ui::gameIcon();
    QVERIFY(!builtIn.isNull());
    QVERIFY(builtIn.name().isEmpty());
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(builtIn.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
        QCOMPARE(builtIn.pixmap(QSize(size, size)).size(), QSize(size, size));
    }

    const QString folder = themes.path() + QStringLiteral("/hicolor/48x48/apps");
    QVERIFY(QDir().mkpath(folder));
    QFile index(themes.path() + QStringLiteral("/hicolor/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write(
        "[Icon "
        "Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    QImage installed(48, 48, QImage::Format_ARGB32);
    installed.fill(Qt::magenta);
    QVERIFY(installed.save(folder + QLatin1Char('/') + ui::kAppId + QStringLiteral(".png")));

    const QIcon themed = ui::gameIcon();
    QCOMPARE(themed.name(), ui::kAppId);
    QCOMPARE(themed.pixmap(QSize(48, 48)).toImage().pixelColor(24, 24), QColor(Qt::magenta));
}

// Each size of the built-in icon is that size's own picture, not another one scaled.
void GameIconTest::builtInIconShowsEachSizesOwnPicture()
{
    QTemporaryDir themes;
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    const QIcon builtIn = ui::gameIcon();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/hicolor/%1x%1/apps/").arg(size) + ui::kAppId
                             + QStringLiteral(".png");
        const QImage picture(file);
        QVERIFY2(!picture.isNull(), qPrintable(file));
        const QImage shown = builtIn.pixmap(QSize(size, size)).toImage();
        // Both premultiplied: the way back from premultiplied alpha is not exact.
        constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;
        QCOMPARE(shown.convertToFormat(kFormat), picture.convertToFormat(kFormat));
    }
}

QTEST_MAIN(GameIconTest)
#include "game_icon_test.moc"
