// What a screen reader says of the table: each card as the player sees it, the counters, the
// active numbers, and the banner's announcement after each kind of turn; in the catalogue's
// words with the numbers where the translation puts them.

#include "model/accessible_texts.h"
#include "support/fake_catalogue.h"
#include "support/table_fixture.h"

#include <map>

namespace tilvora {
namespace {

using testing::TableTest;

class AccessibleTextsTest : public TableTest {
protected:
    void SetUp() override { random.fallback = 0.75; }  // level 1 scans 14..27 upwards
};

// A card is named by whose it is and its numbers; a covered one hides them, a selected one
// says so, a laid one belongs to the table.
TEST_F(AccessibleTextsTest, cardsAreNamedAsThePlayerSeesThem)
{
    arrange({{0, 4}, {5, 5}, {2, 3}}, {{4, 6}, {1, 1}}, 0, 0);
    state().cards[15].coverShown = true;
    state().keyboardSlot = kSelectionAfterPass;  // P starts at the first card of the hand
    controller.keyPress('p');
    ASSERT_EQ(state().keyboardSlot, 0);

    const struct {
        int slot;
        access::CardKind kind;
        std::string name;
    } rows[] = {
        {0, access::CardKind::YourCard, "Your card 0 and 4, selected"},
        {1, access::CardKind::YourCard, "Your card 5 and 5"},
        {14, access::CardKind::ComputersCard, "Computer's card 4 and 6"},
        {15, access::CardKind::CoveredCard, "Computer's card, covered"},
        {3, access::CardKind::TableCard,
         "Card on the table " + std::to_string(state().cards[3].topNumber) + " and "
             + std::to_string(state().cards[3].bottomNumber)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.slot);
        EXPECT_EQ(access::cardKind(state(), row.slot), row.kind);
        EXPECT_EQ(access::cardName(state(), model(), row.slot), row.name);
    }
    EXPECT_EQ(access::selectedSlot(state(), model()), 0);

    controller.keyPress('p');  // the selection moves on
    EXPECT_EQ(access::selectedSlot(state(), model()), 1);
    EXPECT_EQ(access::cardName(state(), model(), 0), "Your card 0 and 4");
    EXPECT_EQ(access::cardName(state(), model(), 1), "Your card 5 and 5, selected");
}

// After a deal and after a pass keyboardSlot points at the last card of the hand, which is not
// red: nothing is selected until P.
TEST_F(AccessibleTextsTest, nothingIsSelectedUntilTheNumbersTurnRed)
{
    arrange({{0, 4}, {5, 5}}, {{4, 6}}, 0, 0);
    state().keyboardSlot = kSelectionAfterPass;
    EXPECT_EQ(access::selectedSlot(state(), model()), -1);
    EXPECT_EQ(access::cardName(state(), model(), 13).find("selected"), std::string::npos);
}

TEST_F(AccessibleTextsTest, countersAndTheTableSayTheirNumbers)
{
    arrange({{0, 4}, {5, 5}, {2, 3}}, {{4, 6}}, 3, 5);
    state().passCount = {2, 1};
    EXPECT_EQ(access::counterName(state(), 0), "Computer's cards left: 1");
    EXPECT_EQ(access::counterName(state(), 1), "Your cards left: 3");
    EXPECT_EQ(access::counterName(state(), 2), "Computer's passes: 2");
    EXPECT_EQ(access::counterName(state(), 3), "Your passes: 1");
    EXPECT_EQ(access::tableName(state()), "Table, the active numbers are 3 and 5");
    EXPECT_EQ(access::gapleKeys(state()),
              "Type 5 or 3 for the number both ends will show, Esc to cancel.");
}

// The banner's announcement names the computer's card, its pass, and at the end the result
// with both sums; the Gaple choice, which answers the player's card, tells the computer's no
// second time.
TEST_F(AccessibleTextsTest, theBannerAnnouncesWhatTheComputerDidAndHowTheGameEnded)
{
    arrange({{0, 4}, {6, 0}, {5, 5}}, {{4, 6}, {1, 1}, {2, 3}}, 0, 0);
    controller.doubleClick(0);
    EXPECT_EQ(access::announcement(state(), model()), "Computer's Turn");
    controller.tick();  // 4-6 on the open 4
    EXPECT_EQ(access::announcement(state(), model()), "The computer laid 4 and 6. Your Turn");
    controller.doubleClick(1);  // 6-0 on 6 and 0 leaves both ends alike: the player's doing
    ASSERT_TRUE(model().gapleChoice.open);
    ASSERT_FALSE(state().statusText.empty());
    EXPECT_EQ(access::announcement(state(), model()), state().statusText);

    arrange({{3, 4}}, {{5, 6}, {1, 1}}, 3, 2);  // the computer has nothing for 3 and 2
    state().keyboardSlot = kNoSelection;
    game.turns().komputer();
    EXPECT_EQ(access::announcement(state(), model()), "The computer passed. Your Turn");

    controller.doubleClick(0);  // the player's last card wins
    ASSERT_TRUE(state().gameOver);
    EXPECT_EQ(access::announcement(state(), model()),
              "Game over: You win. Your cards add up to 0, the computer's to 13.");

    arrange({{0, 4}}, {{4, 6}}, 5, 5);  // neither side fits: a deadlock
    game.turns().komputer();
    ASSERT_TRUE(model().endLabels.deadlockShown);
    EXPECT_EQ(access::announcement(state(), model()),
              "Deadlock: You win. Your cards add up to 4, the computer's to 10.");

    model().endLabels = EndLabelsView{};
    model().bannerShown = false;
    EXPECT_EQ(access::announcement(state(), model()), "");
}

// A catalogue of the new words, with the numbers in another order.
testing::FakeCatalogue spokenWords()
{
    return testing::FakeCatalogue({{"Your card {1} and {2}", "Kartu Anda {2}/{1}"},
                                   {"Table, the active numbers are {1} and {2}", "Meja {2} {1}"},
                                   {"The computer laid {1} and {2}. {3}", "{3} ({1}-{2})"},
                                   {"Your Turn", "Giliran Anda"}});
}

TEST_F(AccessibleTextsTest, theWordsAreTheCataloguesWithTheNumbersWhereItPutsThem)
{
    const testing::FakeCatalogue words = spokenWords();
    useCatalogue(&words);
    arrange({{0, 4}, {6, 2}}, {{4, 6}, {1, 1}, {2, 3}}, 0, 1);
    EXPECT_EQ(access::cardName(state(), model(), 0), "Kartu Anda 4/0");
    EXPECT_EQ(access::tableName(state()), "Meja 1 0");
    controller.doubleClick(0);
    controller.tick();
    EXPECT_EQ(access::announcement(state(), model()), "Giliran Anda (4-6)");
    useCatalogue(nullptr);
}

}  // namespace
}  // namespace tilvora
