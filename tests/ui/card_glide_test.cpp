// The card glide on the main window: a laid card shown on its way to the model's place, and
// which cards glide at all.

#include "ui_fixture.h"

#include "model/layout.h"
#include "storage/results.h"
#include "ui/card_panel.h"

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

class CardGlideTest : public QObject {
    Q_OBJECT

private slots:
    void glideShowsTheWayAndEndsAtTheModelsPlace();
    void computersCardGlidesOnlyWhileThePlayerHoldsAFit_data();
    void computersCardGlidesOnlyWhileThePlayerHoldsAFit();
};

// A glide moves the card along its path and ends exactly at the model's place; a render in
// between leaves it on its way, and a glide the model no longer agrees with is dropped.
void CardGlideTest::glideShowsTheWayAndEndsAtTheModelsPlace()
{
    TestGame game(2);
    game.window.start();
    const int slot = slotOfDoubleZero(game.state());
    const TwipPoint final = game.model().cards[slot].place;
    const TwipPoint start{1000, 9400};
    const TwipPoint halfway{(start.left + final.left) / 2, (start.top + final.top) / 2};
    ui::CardPanel* card = game.window.card(slot);

    game.window.glideCard(slot, {start, halfway});
    QVERIFY(game.window.isGliding());
    QCOMPARE(card->pos(), ui::toPixels(start, game.factor()));
    game.window.render();
    QCOMPARE(card->pos(), ui::toPixels(start, game.factor()));
    QTRY_VERIFY(!game.window.isGliding());
    QCOMPARE(card->geometry(), cardRect(final, game.factor()));

    // A new deal puts the card back in a hand: the glide to the table ends at once.
    game.window.glideCard(slot, {start, halfway});
    action(game, "rg")->trigger();
    QVERIFY(slotOfDoubleZero(game.state()) != slot);  // the new opening glides another card
    QVERIFY(!game.window.isGliding(slot));
    QCOMPARE(card->pos(), ui::toPixels(game.model().cards[slot].place, game.factor()));
}

void CardGlideTest::computersCardGlidesOnlyWhileThePlayerHoldsAFit_data()
{
    QTest::addColumn<bool>("playerPassesAfter");
    QTest::newRow("the player can answer") << false;
    QTest::newRow("the player must pass") << true;
}

// When the computer's card leaves the player no card that fits, it jumps straight to its
// place; otherwise it glides there.
void CardGlideTest::computersCardGlidesOnlyWhileThePlayerHoldsAFit()
{
    QFETCH(bool, playerPassesAfter);
    std::optional<Position> found;
    for (std::uint64_t seed = 1; seed < 400 && !found; ++seed) {
        ControllerDriver driver(seed);
        for (int steps = 0; steps < 200 && !found; ++steps) {
            const Situation before = situationOf(driver.controller());
            if (before == Situation::GameOver)
                break;
            driver.advance();
            const Situation after = situationOf(driver.controller());
            if (before == Situation::ComputerPending && !driver.controller().state().gameOver
                && (after == Situation::PassNotice) == playerPassesAfter
                && (playerPassesAfter || after == Situation::PlayerToMove))
                found = Position{seed, steps};
        }
    }
    QVERIFY(found);

    TestGame game(found->seed);
    game.window.start();
    replay(game, *found);
    QTRY_VERIFY(!game.window.isGliding());
    QCOMPARE(situationOf(game.window.controller()), Situation::ComputerPending);
    std::array<bool, kSlotCount> inHand{};
    for (int slot = 0; slot < kSlotCount; ++slot)
        inHand[slot] = game.state().cards[slot].inHand();

    game.window.turnTimerFired();

    int laid = -1;
    for (int slot = kComputerSlots.first; slot <= kComputerSlots.last; ++slot) {
        if (inHand[slot] && !game.state().cards[slot].inHand())
            laid = slot;
    }
    QVERIFY(laid >= 0);
    QCOMPARE(game.window.isGliding(laid), !playerPassesAfter);
    const QRect place = cardRect(game.model().cards[laid].place, game.factor());
    if (playerPassesAfter)
        QCOMPARE(game.window.card(laid)->geometry(), place);
    QTRY_VERIFY(!game.window.isGliding());
    QCOMPARE(game.window.card(laid)->geometry(), place);
}

QTEST_MAIN(CardGlideTest)
#include "card_glide_test.moc"
