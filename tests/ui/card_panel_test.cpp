// The card panel: it answers a double-click on itself or its numbers and lays them out at the
// factor.

#include "model/layout.h"
#include "ui/card_cover.h"
#include "ui/card_panel.h"
#include "ui/scaling.h"
#include "ui/text_label.h"

#include <QSignalSpy>
#include <QTest>

using namespace tilvora;

// Drives one card panel directly, without a game or a main window. Each test renders a card state
// into the panel and then reads the result back, either from the signal it emits or from the
// geometry, texts, colours and fonts of its child widgets. The panel is not shown at any point, so
// the checks rest on widget state.
class CardPanelTest : public QObject {
    Q_OBJECT

private slots:
    void cardAnswersADoubleClickOnItselfAndItsNumbers_data();
    void cardAnswersADoubleClickOnItselfAndItsNumbers();
    void cardLaysOutItsNumbersAtTheFactor();
};

void CardPanelTest::cardAnswersADoubleClickOnItselfAndItsNumbers_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("answered");
    QTest::newRow("panel") << 0 << int(Qt::LeftButton) << true;
    QTest::newRow("top number") << 1 << int(Qt::LeftButton) << true;
    QTest::newRow("bottom number") << 2 << int(Qt::LeftButton) << true;
    QTest::newRow("right button") << 0 << int(Qt::RightButton) << false;
}

void CardPanelTest::cardAnswersADoubleClickOnItselfAndItsNumbers()
{
    QFETCH(int, target);
    QFETCH(int, button);
    QFETCH(bool, answered);
    // Declared before the card so that it is destroyed after it: a parent destroyed first would
    // delete the card, which lives on the stack.
    QWidget table;
    ui::CardPanel card(5, &table);
    Card numbers{2, 6, CardState::InHand, true};  // covered: the cover does not swallow the click
    card.render(numbers, CardView{}, 1.0);
    QSignalSpy spy(&card, &ui::CardPanel::doubleClicked);

    // The casts give the three branches one common type; a target other than 0 or 1 means the
    // bottom number.
    QWidget* clicked = target == 0   ? static_cast<QWidget*>(&card)
                       : target == 1 ? static_cast<QWidget*>(card.topNumber())
                                     : static_cast<QWidget*>(card.bottomNumber());
    QTest::mouseDClick(clicked, Qt::MouseButton(button));
    // Exactly one signal: a click on a number must not be reported twice, and the right button
    // yields none, leaving no entry for the check below to read.
    QCOMPARE(spy.count(), answered ? 1 : 0);
    if (answered)
        QCOMPARE(spy.at(0).at(0).toInt(), 5);
}

// The panel and its children follow the factor; the numbers show on their colours.
void CardPanelTest::cardLaysOutItsNumbersAtTheFactor()
{
    ui::CardPanel card(0);
    CardView view;
    // Only the bottom colour is set, so the top number shows the view's default.
    view.bottomColour = Colour::Red;
    card.render(Card{3, 4, CardState::InHand, false}, view, 0.96);
    QCOMPARE(card.size(), QSize(32, 70));
    QCOMPARE(card.topNumber()->geometry(), ui::toPixels(layout::kTopNumber, 0.96));
    QCOMPARE(card.bottomNumber()->geometry(), ui::toPixels(layout::kBottomNumber, 0.96));
    QCOMPARE(card.topNumber()->text(), QStringLiteral("3"));
    QCOMPARE(card.bottomNumber()->text(), QStringLiteral("4"));
    QCOMPARE(card.topNumber()->background(), QColor(192, 255, 192));
    QCOMPARE(card.bottomNumber()->background(), QColor(255, 0, 0));
    // 8.25 points at factor 0.96 make 7.92.
    QCOMPARE(card.topNumber()->font().pointSizeF(), 8.25 * 0.96);
    QVERIFY(card.topNumber()->font().bold());
    // isHidden() reads the cover's own flag; isVisible() would be false anyway while the panel is
    // not shown.
    QVERIFY(card.cover()->isHidden());

    // The same panel is rendered again, so size and cover must follow the new state.
    card.render(Card{3, 4, CardState::InHand, true}, view, 1.35);
    QCOMPARE(card.size(), QSize(45, 99));
    QVERIFY(!card.cover()->isHidden());
    QCOMPARE(card.cover()->geometry(), card.rect());
}

QTEST_MAIN(CardPanelTest)
#include "card_panel_test.moc"
