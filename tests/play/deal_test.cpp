// The shuffle, the deal and the 0-0 opening.

#include "model/layout.h"
#include "play/deal.h"
#include "support/table_fixture.h"

#include <algorithm>
#include <set>
#include <vector>

namespace tilvora {
namespace {

using testing::Pair;
using testing::TableTest;

TEST(Shuffle, neverLeavesACardInTheSlotOfItsOwnNumber)
{
    // A fixed seed makes the 2000 deals the same on every run, so a failure can be repeated from
    // the deal number in its message.
    SeededRandom random(7);
    for (int deal = 0; deal < 2000; ++deal) {
        const auto slots = shuffledSlots(random);
        // A set drops duplicates, so a full count means that no two cards were given the same
        // slot.
        const std::set<int> distinct(slots.begin(), slots.end());
        ASSERT_EQ(distinct.size(), std::size_t(kSlotCount));
        for (int n = 0; n < kSlotCount; ++n)
            ASSERT_NE(slots[n], n) << "card " << n << " in deal " << deal;
    }
}

TEST(Shuffle, drawsScaleWithTheShrinkingRange)
{
    // With every draw just below 1, position r swaps with r - 1: a rotation by one.
    testing::ScriptedRandom random;
    // No draws are queued, so each call gets this value. It stays below 1, as real draws do:
    // scaled by 28 it gives 27.99, which still truncates to the last index, 27.
    random.fallback = 0.999999;
    // The result is indexed by card and holds slots. With 28 slots, card 0 lands in (0 + 27) % 28
    // = 27 and card 1 in slot 0.
    const auto slots = shuffledSlots(random);
    for (int n = 0; n < kSlotCount; ++n)
        EXPECT_EQ(slots[n], (n + kSlotCount - 1) % kSlotCount);
}

TEST(ClockSeed, isTheYearOverSecondsPlusMinutesAndStaysFiniteAtTheFullHour)
{
    // The year is divided by minutes plus seconds: 2026 / (10 + 30) = 50.65.
    EXPECT_DOUBLE_EQ(clockSeedValue(2026, 10, 30), 2026.0 / 40);
    // At minute 0 and second 0 the divisor would be 0; the expected result is the year itself, as
    // if divided by 1.
    EXPECT_DOUBLE_EQ(clockSeedValue(2026, 0, 0), 2026.0);
}

// Mend: the clock value alone would repeat deals within minutes; it is mixed with entropy.
TEST(SeededRandomTest, reseedingWithTheSameClockValueStillGivesDifferentDeals)
{
    SeededRandom a;
    SeededRandom b;
    // Both get the same clock value, so only the entropy mixed in can make the two shuffles
    // differ.
    a.reseed(50.65);
    b.reseed(50.65);
    EXPECT_NE(shuffledSlots(a), shuffledSlots(b));
}

TEST(SeededRandomTest, fixedSeedIgnoresReseedsAndRepeats)
{
    SeededRandom a(42);
    SeededRandom b(42);
    // The two reseeds differ, so the equal draws below show that a generator built with a seed
    // ignores them.
    a.reseed(1.0);
    b.reseed(2.0);
    for (int i = 0; i < 10; ++i) {
        const double r = a.next();
        EXPECT_EQ(r, b.next());
        EXPECT_GE(r, 0.0);
        // The upper bound is exclusive because draws are scaled to a range and used as an index; a
        // draw of 1 would point one past the end.
        EXPECT_LT(r, 1.0);
    }
}

class DealTest : public TableTest {
protected:
    // Starts games with fixed seeds until the 0-0 card lies in the wanted hand.
    void startWithOpeningIn(Side side)
    {
        // The loop has no upper limit and ends only when a seed puts card 0 in the wanted hand.
        for (std::uint64_t seed = 1;; ++seed) {
            SeededRandom seeded(seed);
            const auto slots = shuffledSlots(seeded);
            if (ownerOf(slots[0]) == side) {  // card 0 is 0-0
                // Removes draws left in the queue, which would otherwise be used ahead of the
                // replayed ones and change the deal.
                random.draws.clear();
                // The trial shuffle has already used up draws from seeded, so a second generator
                // with the same seed is needed to repeat them from the start.
                SeededRandom replay(seed);
                for (int i = 0; i < kSlotCount; ++i)
                    random.draws.push_back(replay.next());
                // The controller's own shuffle now reads the queued draws and so deals the hand
                // found above.
                controller.start();
                return;
            }
        }
    }

    // Valid only until another card is laid: straight after the deal the 0-0 card is both ends of
    // the line, so either end gives its slot.
    int openingSlot() const { return controller.state().endCardSlot[kEnd0]; }
};

TEST_F(DealTest, dealGivesEachSide14DifferentCardsAndLaysTheDoubleZero)
{
    controller.start();
    const GameState& s = controller.state();
    std::set<Pair> cards;
    for (const Card& card : s.cards) {
        // With the smaller number always on top, a card can't hide as its own mirror image in the
        // set: 2-5 and 5-2 would count once.
        EXPECT_LE(card.topNumber, card.bottomNumber);
        cards.insert({card.topNumber, card.bottomNumber});
    }
    EXPECT_EQ(cards.size(), std::size_t(kSlotCount));
    // 28 cards less the 0-0 card, which is laid as part of the deal.
    EXPECT_EQ(s.cardsInHand(Side::Player) + s.cardsInHand(Side::Computer), 27);
    const int opening = openingSlot();
    EXPECT_EQ(s.cards[opening].cardState, CardState::OnTable);
    EXPECT_EQ(s.cards[opening].topNumber + s.cards[opening].bottomNumber, 0);
    EXPECT_EQ(controller.model().cards[opening].place, (TwipPoint{6840, 5040}));
    EXPECT_EQ(s.activeNumber, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(s.keyboardSlot, kNoSelection);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Starting with discarding 0-0 card."});
    EXPECT_EQ(host.messageIds, std::vector<MessageId>{MessageId::Starting});
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_TRUE(controller.model().cards[slot].shown);
        // The opening card has already moved to the table, so it is the one card not at its place
        // in the hand.
        if (slot != opening) {
            EXPECT_EQ(controller.model().cards[slot].place, layout::handPlace(slot));
        }
    }
}

// The first deal of a run scales the whole window, which shows every card, before its
// message: the hands lie under the box. A later deal shows them only once it is answered.
TEST_F(DealTest, handsShowUnderTheFirstDealsMessageOnly)
{
    std::vector<int> cardsShownUnderTheMessage;
    // The callback runs while the message is open, so it catches the model as it stands beneath
    // the box and not after the deal.
    host.onMessage = [&](const std::string& text) {
        // Leaving a running game brings up the abort warning as well, which must not add a count.
        if (text != "Starting with discarding 0-0 card.")
            return;
        const auto& cards = controller.model().cards;
        cardsShownUnderTheMessage.push_back(static_cast<int>(std::count_if(
            cards.begin(), cards.end(), [](const CardView& card) { return card.shown; })));
    };
    controller.start();
    controller.menu(MenuCommand::NewGame);
    controller.menu(MenuCommand::PlayerLevel2);
    // One entry for each deal: the start, New Game and the change of level, which also deals
    // again.
    EXPECT_EQ(cardsShownUnderTheMessage, (std::vector<int>{kSlotCount, 0, 0}));
    for (const CardView& card : controller.model().cards)
        EXPECT_TRUE(card.shown);
}

TEST_F(DealTest, computerHoldingDoubleZeroLeavesThePlayerToMove)
{
    startWithOpeningIn(Side::Computer);
    const GameState& s = controller.state();
    EXPECT_EQ(s.cardsLeft.computer, 13);
    EXPECT_EQ(s.cardsLeft.player, 14);
    EXPECT_FALSE(s.cardWasLaid);
    // The computer's opening card counts as its move, so no reply is pending.
    EXPECT_FALSE(controller.model().timer.running);
    EXPECT_TRUE(controller.model().bannerShown);
    // The seed decides the hand, and a player without a zero gets the pass text instead of these
    // two.
    if (!s.NoMatchingCard(Side::Player)) {
        EXPECT_EQ(s.statusText, "Your Turn");
        EXPECT_TRUE(s.tipText.starts_with("Tips for this situation:\r\rThe 0-0 card has been "
                                          "automatically discarded.  You can discard"));
    }
}

TEST_F(DealTest, playerHoldingDoubleZeroStartsTheComputersTimer)
{
    startWithOpeningIn(Side::Player);
    // A reference to the live state, so the counts read after tick() are the new ones.
    const GameState& s = controller.state();
    EXPECT_EQ(s.cardsLeft.player, 13);
    EXPECT_EQ(s.cardsLeft.computer, 14);
    EXPECT_EQ(s.statusText, "Computer's Turn");
    EXPECT_EQ(s.tipText,
              "Tips for this situation:\r\rThe 0-0 card has been automatically discarded. "
              "And computer has responded. It is now your turn to move your card.");
    EXPECT_TRUE(controller.model().timer.running);
    EXPECT_EQ(controller.model().timer.interval, 1000);
    controller.tick();
    EXPECT_EQ(s.cardsLeft.computer, 13);  // the computer has answered
    EXPECT_FALSE(controller.model().timer.running);
}

TEST_F(DealTest, levelTwoCoversTheComputersCardsButNotItsDoubleZero)
{
    // Must be stored before the deal below, which is to run under these settings.
    storage.settings = "2/1/99\r\n";
    startWithOpeningIn(Side::Computer);
    const GameState& s = controller.state();
    for (int slot = 0; slot < kSlotCount; ++slot)
        EXPECT_EQ(s.cards[slot].coverShown,
                  ownerOf(slot) == Side::Computer && slot != openingSlot())
            << slot;
}

TEST_F(DealTest, playerWithoutAZeroPassesAtOnceAfterTheComputersOpening)
{
    // Both ends are 0 and the player holds no zero. The computer does, so this is a pass and not a
    // deadlock.
    arrange({{1, 1}, {2, 3}}, {{0, 1}, {0, 2}}, 0, 0);
    game.turns().playerPassCheck();
    EXPECT_EQ(controller.state().statusText, "You Pass!");
    EXPECT_TRUE(controller.model().infoWindow.okShown);
    // The main window takes no input until the pass notice has been answered.
    EXPECT_FALSE(controller.model().mainEnabled);
}

}  // namespace
}  // namespace tilvora
