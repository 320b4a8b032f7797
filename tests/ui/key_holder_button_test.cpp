// The key holders hold the keyboard focus and are never seen.

#include "ui/key_holder_button.h"

#include <QImage>
#include <QTest>

using namespace tilvora;

class KeyHolderButtonTest : public QObject {
    Q_OBJECT

private slots:
    void keyHoldersAreNeverSeen();
};

// The Discard button and the key catcher hold the focus but draw nothing at all.
void KeyHolderButtonTest::keyHoldersAreNeverSeen()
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

QTEST_MAIN(KeyHolderButtonTest)
#include "key_holder_button_test.moc"
