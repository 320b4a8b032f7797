// The player's move by double-click and keyboard, and the Gaple choice.

#include "model/layout.h"
#include "support/table_fixture.h"

namespace tilvora {
namespace {

using testing::Pair;
using testing::TableTest;

// The tip text starts with this. Tests that compare the whole text with it check that no tip
// follows, so both closing \r count; during the Gaple choice and after its Cancel a tip does
// follow.
constexpr const char* kHeader = "Tips for this situation:\r\r";

TEST_F(TableTest, doubleClickLaysAFittingCardAndHandsOverToTheComputer)
{
    // Both ends show 0, so of the three cards only 0-3 in slot 1 fits. The first list fills the
    // player's slots from 0.
    arrange({{5, 5}, {0, 3}, {1, 2}}, {{4, 6}}, 0, 0);
    EXPECT_FALSE(controller.doubleClick(1).ignored);
    EXPECT_EQ(state().cards[1].cardState, CardState::OnTable);
    EXPECT_EQ(state().cardsLeft.player, 2);
    EXPECT_EQ(state().statusText, "Computer's Turn");
    EXPECT_EQ(state().keyboardSlot, kNoSelection);
    EXPECT_EQ(state().tipText, kHeader);
}

TEST_F(TableTest, cardThatFitsNeitherEndStaysInTheHandWithoutAMessage)
{
    arrange({{5, 5}, {0, 3}}, {{4, 6}}, 0, 0);
    controller.doubleClick(0);
    EXPECT_EQ(state().cards[0].cardState, CardState::InHand);
    EXPECT_EQ(state().cardsLeft.player, 2);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(state().tipText, kHeader);
    // A stopped timer shows that the refused card did not hand the turn to the computer.
    EXPECT_FALSE(model().timer.running);
}

TEST_F(TableTest, doubleClickOnAComputersCardOnlyResetsTheTips)
{
    // The computer's 0-6 would fit the open 0, so it cannot be a mismatch that keeps it in the
    // hand.
    arrange({{0, 3}}, {{0, 6}}, 0, 0);
    // A marker, so that finding the header afterwards proves the double-click rewrote the tips.
    state().tipText = "something";
    controller.doubleClick(14);
    EXPECT_EQ(state().tipText, kHeader);
    EXPECT_EQ(state().cards[14].cardState, CardState::InHand);
}

struct SearchRow {
    const char* name;
    int from;                 // keyboardSlot before P
    std::vector<int> inHand;  // the player's slots still in hand
    int found;                // keyboardSlot after P
    bool highlighted;
};

class PKeySearch : public TableTest, public ::testing::WithParamInterface<SearchRow> {};

// P looks at the twelve slots after the selection, round the hand; the slot just before the
// selection is never examined.
TEST_P(PKeySearch, pSelectsTheNextCardOfTheHandInTwelveSlots)
{
    const SearchRow row = GetParam();
    // The ends 1 and 2 fit none of the 5-6 cards dealt out below, so P can select one without
    // opening the Gaple choice.
    arrange({{5, 5}}, {{4, 6}}, 1, 2);
    // Empties the hand first, slot 0 from arrange included, so that the search can find nothing
    // but the row's own slots.
    for (int slot = kPlayerSlots.first; slot <= kPlayerSlots.last; ++slot)
        state().cards[slot].cardState = CardState::OnTable;
    for (int slot : row.inHand)
        state().cards[slot] = {5, 6, CardState::InHand, false};
    state().keyboardSlot = row.from;

    controller.keyPress('P');

    EXPECT_EQ(state().keyboardSlot, row.found);
    // When the search finds nothing, keyboardSlot keeps its old value (15 or 5 in the rows) and no
    // card turns red.
    if (row.highlighted) {
        EXPECT_EQ(model().cards[row.found].topColour, Colour::Red);
        EXPECT_EQ(model().cards[row.found].bottomColour, Colour::Red);
    }
    for (int slot = kPlayerSlots.first; slot <= kPlayerSlots.last; ++slot) {
        if (!row.highlighted || slot != row.found) {
            EXPECT_EQ(model().cards[slot].topColour, Colour::Green) << slot;
        }
    }
}

// The search counts round slots 0 to 13. From 5 it looks at 6 to 13, then 0 to 3: slot 3 is the
// twelfth and last, and 4 is left out. From 15 it looks at 2 to 13, so 0 and 1 are missed; from 13
// it begins at 0.
INSTANTIATE_TEST_SUITE_P(
    Selections, PKeySearch,
    ::testing::Values(SearchRow{"fromNoSelectionSkipsSlotsZeroAndOne", 15, {0, 1, 2}, 2, true},
                      SearchRow{"fromNoSelectionNeverSeesSlotOne", 15, {0, 1}, 15, false},
                      SearchRow{"afterAPassStartsAtSlotZero", 13, {0, 5}, 0, true},
                      SearchRow{"fromTheMiddleWrapsRound", 5, {3}, 3, true},
                      SearchRow{"slotJustBeforeIsNeverExamined", 5, {4, 5}, 5, false},
                      SearchRow{"fromTheMiddleGoesUpFirst", 5, {2, 9}, 9, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableTest, enterLaysTheCardSelectedWithP)
{
    arrange({{5, 5}, {0, 3}}, {{4, 6}}, 0, 0);
    // From no selection P would skip slots 0 and 1, which hold the whole hand here; after a pass
    // it begins at slot 0.
    state().keyboardSlot = kSelectionAfterPass;
    controller.keyPress('p');
    ASSERT_EQ(state().keyboardSlot, 0);
    controller.keyPress('p');
    ASSERT_EQ(state().keyboardSlot, 1);
    EXPECT_EQ(model().cards[0].topColour, Colour::Green);  // the old selection loses its mark
    // Space lays the selected card. 0-3 fits the open 0, while 5-5, selected one press earlier,
    // would not.
    controller.keyPress(kKeySpace);
    EXPECT_EQ(state().cards[1].cardState, CardState::OnTable);
    EXPECT_EQ(state().cardsLeft.player, 1);
    EXPECT_EQ(state().tipText, kHeader);
}

TEST_F(TableTest, enterWithoutASelectionLaysNothing)
{
    // The hand holds a fitting 0-3, so it is the missing selection that stops Enter from laying a
    // card.
    arrange({{5, 5}, {0, 3}}, {{4, 6}}, 0, 0);
    controller.keyPress(kKeyEnter);
    EXPECT_EQ(state().cardsLeft.player, 2);
    EXPECT_FALSE(state().cardWasLaid);
}

class GapleChoiceTest : public TableTest {
protected:
    // Active numbers 2 and 5 with 2-5 (or 5-2) in slot 0.
    void open(Pair gaple = {2, 5})
    {
        // 6-6 keeps this from being the player's last card, which a double-click lays without
        // asking. The computer holds a fit for 2 and for 5, so play can go on whichever number is
        // chosen.
        arrange({gaple, {6, 6}}, {{2, 6}, {5, 6}}, 2, 5);
        ASSERT_FALSE(controller.doubleClick(0).ignored);
        // A failed ASSERT here leaves open() but not the test that called it, so the caller's
        // checks still run and may fail as well.
        ASSERT_TRUE(model().gapleChoice.open);
    }
};

TEST_F(GapleChoiceTest, doubleClickOnAGapleCardOpensTheChoiceWithItsTips)
{
    open();
    EXPECT_EQ(state().statusText, "'Gaple!'   Choose One");
    // The left button carries end 0's number and the right one end 1's, whichever way round the
    // card is.
    EXPECT_EQ(model().gapleChoice.leftCaption, "Gaple  2");
    EXPECT_EQ(model().gapleChoice.rightCaption, "Gaple  5");
    EXPECT_EQ(model().focus, Focus::Hilang);
    EXPECT_TRUE(model().bannerShown);
    EXPECT_EQ(state().cards[0].cardState, CardState::InHand);
    EXPECT_EQ(
        state().tipText,
        "Tips for this situation:\r\r You can make Computer in difficult situation by imposing "
        "GAPLE, that is the situation when the two active numbers are the same.The active "
        "numbers now are 2 and 5.\rPush the button corresponding to the number you want to be "
        "the active number. Or alternatively you can directly push the number key on the "
        "keyboard.\rYou can also cancel making GAPLE by pushing the Cancel button or directly "
        "pushing the Cancel key on the keyboard.");
}

struct ChoiceRow {
    const char* name;
    Pair card;
    // 'L' and 'R' are markers that the test turns into button clicks; other values go to keyPress,
    // so a row cannot send those two letters as keys.
    int action;  // 'L', 'R' for the buttons, or a key code
    int bothEndsShow;
};

class GapleChoiceLays : public GapleChoiceTest, public ::testing::WithParamInterface<ChoiceRow> {};

// "Left/Bottom" (or the digit of end 0's number) lays at end 1 and both ends show that number;
// "Right/Top" (or end 1's digit) lays at end 0.
TEST_P(GapleChoiceLays, choiceLaysTheCardSoThatBothEndsShowTheChosenNumber)
{
    const ChoiceRow row = GetParam();
    open(row.card);
    if (row.action == 'L')
        controller.clickLeft();
    else if (row.action == 'R')
        controller.clickRight();
    else
        controller.keyPress(row.action);
    EXPECT_EQ(state().cards[0].cardState, CardState::OnTable);
    // With the ends at 2 and 5, the left button joins the card's 5 to end 1 and leaves its 2 open
    // there, matching the 2 at end 0. The right button joins the 2 at end 0, and both ends show 5.
    EXPECT_EQ(state().activeNumber[kEnd0], row.bothEndsShow);
    EXPECT_EQ(state().activeNumber[kEnd1], row.bothEndsShow);
    EXPECT_EQ(state().cardsLeft.player, 1);
    EXPECT_FALSE(model().gapleChoice.open);
    EXPECT_EQ(model().focus, Focus::Mulai);
    EXPECT_EQ(state().statusText, "Computer's Turn");
    EXPECT_EQ(state().tipText, kHeader);
}

INSTANTIATE_TEST_SUITE_P(Ways, GapleChoiceLays,
                         ::testing::Values(ChoiceRow{"leftButton", {2, 5}, 'L', 2},
                                           ChoiceRow{"rightButton", {2, 5}, 'R', 5},
                                           ChoiceRow{"digitOfEndZero", {2, 5}, '2', 2},
                                           ChoiceRow{"digitOfEndOne", {5, 2}, '5', 5},
                                           ChoiceRow{"turnedCardLeft", {5, 2}, 'L', 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GapleChoiceTest, cancelAndEscKeepTheCardAndGiveTheTurnBack)
{
    for (const bool byEsc : {false, true}) {
        // Arranges the table anew, so that the Esc round does not depend on what Cancel left
        // behind.
        open();
        if (byEsc)
            controller.keyPress(kKeyEsc);
        else
            controller.clickCancel();
        EXPECT_FALSE(model().gapleChoice.open);
        EXPECT_EQ(state().cards[0].cardState, CardState::InHand);
        EXPECT_EQ(state().statusText, "Your Turn");
        EXPECT_TRUE(model().bannerShown);
        EXPECT_EQ(model().focus, Focus::Mulai);
        EXPECT_TRUE(
            state().tipText.starts_with(std::string(kHeader) + " You can discard your card"));
    }
}

TEST_F(GapleChoiceTest, otherKeysDoNothingWhileTheChoiceIsOpen)
{
    open();
    // 3 is neither active number, so even a digit can be ignored. The int casts give the braced
    // list a single element type, which the loop needs.
    for (int key : {int('p'), int('P'), kKeyEnter, kKeySpace, int('3'), int('x')})
        controller.keyPress(key);
    EXPECT_TRUE(model().gapleChoice.open);
    EXPECT_EQ(state().cards[0].cardState, CardState::InHand);
    EXPECT_EQ(state().cardsLeft.player, 2);
}

// Mend: a double-click on another card first closes the open choice as Cancel does, so the
// choice's buttons can never lay the card twice.
TEST_F(GapleChoiceTest, doubleClickOnAnotherCardClosesTheChoiceFirst)
{
    // Unlike open(), this deals a second card that can be laid: 2-6 fits end 0 alone, so its
    // double-click lays it without a choice of its own.
    arrange({{2, 5}, {2, 6}}, {{6, 6}, {5, 6}}, 2, 5);
    controller.doubleClick(0);
    ASSERT_TRUE(model().gapleChoice.open);
    controller.doubleClick(1);
    EXPECT_FALSE(model().gapleChoice.open);
    EXPECT_EQ(state().cards[1].cardState, CardState::OnTable);
    // The closed choice ignores its button. Otherwise 2-5 would be laid as well and the count
    // below would be 0 instead of 1.
    EXPECT_TRUE(controller.clickRight().ignored);
    EXPECT_EQ(state().cards[0].cardState, CardState::InHand);
    EXPECT_EQ(state().cardsLeft.player, 1);
}

TEST_F(GapleChoiceTest, lastCardIsLaidDirectlyByDoubleClickButPStillOpensTheChoice)
{
    arrange({{2, 5}}, {{6, 6}}, 2, 5);
    state().keyboardSlot = kSelectionAfterPass;
    controller.keyPress('p');
    EXPECT_TRUE(model().gapleChoice.open);
    EXPECT_EQ(model().cards[0].topColour, Colour::Red);
    controller.keyPress(kKeyEsc);
    EXPECT_EQ(state().keyboardSlot, 0);  // the selection survives the Cancel

    // The same card that P offered a choice for is now laid at once, and the emptied hand wins the
    // game.
    controller.doubleClick(0);
    EXPECT_FALSE(model().gapleChoice.open);
    EXPECT_EQ(state().cards[0].cardState, CardState::OnTable);
    EXPECT_EQ(model().endLabels.result, "You win");
}

TEST_F(GapleChoiceTest, doubleIsNeverAGapleCard)
{
    // 5-5 matches both ends, but laying it leaves a 5 open either way, so there is nothing to
    // choose. 1-1 keeps it from being the last card, which would skip the choice anyway.
    arrange({{5, 5}, {1, 1}}, {{6, 6}}, 5, 5);
    controller.doubleClick(0);
    EXPECT_FALSE(model().gapleChoice.open);
    EXPECT_EQ(state().cards[0].cardState, CardState::OnTable);
}

struct GlideRow {
    Pair second;          // the player's other card, besides 0-4
    bool playerGlides;    // 0-4 glides: the ends 4 and 1 leave the player a fit
    bool computerGlides;  // the computer's 4-6 glides: the ends 6 and 1 leave the player a fit
};

class GlideWhileAFitRemains : public TableTest, public ::testing::WithParamInterface<GlideRow> {};

// A laid card glides only while the player still holds a card for the new ends; otherwise
// it jumps straight to its place.
TEST_P(GlideWhileAFitRemains, laidCardGlidesOnlyWhileThePlayerStillHoldsAFit)
{
    const GlideRow row = GetParam();
    random.fallback = 0.75;  // level 1 scans upwards: 4-6 first
    // 0-4 joins the 0 and leaves the ends 4 and 1; the computer's 4-6 then makes them 6 and 1. Its
    // 1-1 would fit too, so the expected ends depend on the scan order set above.
    arrange({{0, 4}, row.second}, {{4, 6}, {1, 1}}, 0, 1);

    ASSERT_FALSE(controller.doubleClick(0).ignored);
    EXPECT_EQ(host.glides.size(), row.playerGlides ? 1u : 0u);
    if (!host.glides.empty()) {
        EXPECT_EQ(host.glides[0].first, 0);
        EXPECT_EQ(host.glides[0].second.front(), layout::handPlace(0));
    }
    // Checked with or without a glide: the card must end at the same place, one position past the
    // opening card.
    EXPECT_EQ(model().cards[0].place, layout::tablePlace(0, 7));

    // Drops the player's glide, so that the count below is about the computer's card alone.
    host.glides.clear();
    controller.tick();
    ASSERT_EQ(state().cards[kComputerSlots.first].cardState, CardState::OnTable);
    EXPECT_EQ(host.glides.size(), row.computerGlides ? 1u : 0u);
    if (!host.glides.empty()) {
        EXPECT_EQ(host.glides[0].first, kComputerSlots.first);
    }
    EXPECT_EQ(model().cards[kComputerSlots.first].place, layout::tablePlace(0, 8));
}

// 4-5 fits the ends 4 and 1 but not 6 and 1, so only the first card glides; 5-6 is the reverse.
// 1-5 fits end 1 both times, and 5-5 fits neither time.
INSTANTIATE_TEST_SUITE_P(Hands, GlideWhileAFitRemains,
                         ::testing::Values(GlideRow{{4, 5}, true, false},
                                           GlideRow{{5, 6}, false, true},
                                           GlideRow{{1, 5}, true, true},
                                           GlideRow{{5, 5}, false, false}));

}  // namespace
}  // namespace tilvora
