// The situation tips, compared whole, and the tips window.

#include "model/tips.h"
#include "support/table_fixture.h"

namespace tilvora {
namespace {

using testing::TableTest;

// Compares the tip texts to the character and then follows tips through a live table. The rows of
// TipTexts take their text straight from the tips functions; those that append to a string are
// wrapped in small helpers, so that a row stays one expression. The table tests drive the
// controller instead: one lays the same card by mouse and by keyboard and compares the resulting
// tipText, the other checks that the tips window keeps its text until Tips is chosen again.
const std::string kGeneral35 =
    " You can discard your card either by double-clicking it or select by pushing the 'p' key "
    "then push the Enter or Space key to discard. Computer will automatically react to your "
    "move.\rYou can also make computer's cards invisible by changing the Player Level to Level "
    "2.\rThe card you can move is a card whose at least one of its numbers matches one of the "
    "active numbers on the table. The active numbers now are 3 and 5.";

// Takes the tip by value, so a temporary such as tips::header() can be extended and handed back.
// The 3 and 5 have to agree with the numbers at the end of kGeneral35.
std::string withGeneralTip(std::string tip)
{
    tips::GeneralTip(tip, 3, 5);
    return tip;
}

std::string withPlayerPass(std::string tip)
{
    tips::appendPlayerPassTip(tip, 3, 5);
    return tip;
}

// The opening tip already ends in a blank, so this addition starts directly with "And". The
// general tip brings a blank of its own, which is why two stand before "You can" in the first row.
std::string withComputerResponds(std::string tip)
{
    tips::appendComputerResponds(tip);
    return tip;
}

std::string withComputerHasMoved(std::string tip)
{
    tips::appendComputerHasMoved(tip);
    return tip;
}

// situation becomes part of the test's name, so it has to be unique among the rows and made of
// letters, digits or underscores.
struct TipRow {
    const char* situation;
    std::string text;
    std::string expected;
};

class TipTexts : public ::testing::TestWithParam<TipRow> {};

TEST_P(TipTexts, eachSituationWritesItsTextToTheCharacter)
{
    EXPECT_EQ(GetParam().text, GetParam().expected);
}

// Blanks and \r count as much as words here: a missing blank after "same." or a doubled one is
// part of the expected text. The last row has no header, because demonstratedCardTip does not
// write one, and its arguments 4 and 0 appear in that order as 4-0.
INSTANTIATE_TEST_SUITE_P(
    Situations, TipTexts,
    ::testing::Values(
        TipRow{"openingPlayerMovesFirst", withGeneralTip(tips::openingTip()),
               "Tips for this situation:\r\rThe 0-0 card has been automatically discarded. "
                   + kGeneral35},
        TipRow{"openingComputerMovesNext", withComputerResponds(tips::openingTip()),
               "Tips for this situation:\r\rThe 0-0 card has been automatically discarded. And "
               "computer has responded. It is now your turn to move your card."},
        TipRow{"gapleCancelled", withGeneralTip(tips::header()),
               "Tips for this situation:\r\r" + kGeneral35},
        TipRow{"computerPasses", tips::computerPassTip(3, 5),
               "Tips for this situation:\r\r Computer has no card which matches the active numbers "
               "on the table. The active numbers are 3 and 5."},
        TipRow{"playerPasses", withPlayerPass(tips::header()),
               "Tips for this situation:\r\r You have no card which matches the active numbers on "
               "the table. The active numbers are 3 and 5."},
        TipRow{"passConfirmed", tips::computerMovesAgainTip(),
               "Tips for this situation:\r\rComputer has moved its card again as you passed. "},
        TipRow{
            "playerWins", tips::playerWinsTip(),
            "Tips for this situation:\r\rYou have no more card left, so you win this game.\rStart "
            "a new game by selecting the Menu button."},
        TipRow{"computerWins", tips::computerWinsTip(),
               "Tips for this situation:\r\rComputer has no more card left, so Computer wins this "
               "game.\rStart a new game by selecting the Menu button."},
        TipRow{
            "gapleChoice", tips::gapleChoiceTip(3, 5),
            "Tips for this situation:\r\r You can make Computer in difficult situation by "
            "imposing GAPLE, that is the situation when the two active numbers are the same.The "
            "active numbers now are 3 and 5.\rPush the button corresponding to the number you "
            "want to be the active number. Or alternatively you can directly push the number key "
            "on the keyboard.\rYou can also cancel making GAPLE by pushing the Cancel button or "
            "directly pushing the Cancel key on the keyboard."},
        TipRow{"tutorialComputerMoves", withComputerHasMoved(tips::header()),
               "Tips for this situation:\r\rComputer has moved its card. "},
        TipRow{"tutorialCardLaid", tips::demonstratedCardTip(4, 0),
               "You have just discarded card 4-0. Now computer's turn to discard his card."}),
    [](const auto& info) { return std::string(info.param.situation); });

// The keyboard and the mouse leave the same tips: the header, then after the computer's move
// exactly one general tip.
TEST_F(TableTest, layingByKeyboardLeavesTheSameTipsAsByDoubleClick)
{
    std::string tipAfter[2];
    // Both rounds start from the same arranged table, so the way of laying the 0-4 is the one
    // intended difference.
    for (int way = 0; way < 2; ++way) {
        arrange({{0, 4}, {6, 1}}, {{4, 6}, {0, 3}}, 0, 0);
        if (way == 0) {
            controller.doubleClick(0);
        } else {
            // From kSelectionAfterPass the first P selects slot 0, the same 0-4 that the
            // double-click lays; Enter then discards it.
            state().keyboardSlot = kSelectionAfterPass;
            controller.keyPress('p');
            controller.keyPress(kKeyEnter);
        }
        // The computer answers on the tick, not within the player's move. It has to choose alike
        // in both rounds, since the general tip names the active numbers that its card leaves.
        controller.tick();
        tipAfter[way] = state().tipText;
    }
    EXPECT_EQ(tipAfter[0], tipAfter[1]);
    // The first and the last place of the general tip's opening words coincide, so the tip was not
    // appended twice.
    EXPECT_EQ(tipAfter[0].find(" You can discard"), tipAfter[0].rfind(" You can discard"));
}

TEST_F(TableTest, tipsWindowShowsTheTextAsItWasWhenFilled)
{
    arrange({{0, 4}, {6, 1}}, {{4, 6}, {0, 3}}, 0, 0);
    // A text that no rule writes makes it plain that the window's body came from tipText.
    state().tipText = "first";
    controller.menu(MenuCommand::Tips);
    // A reference, so the checks after the later moves read the window as it is then and not a
    // copy from this moment.
    const InfoWindowView& window = model().infoWindow;
    EXPECT_TRUE(window.shown);
    EXPECT_EQ(window.mode, InfoMode::Tips);
    EXPECT_EQ(window.title, "Tips of Game");
    EXPECT_EQ(window.heading,
              "TIPS OF GAME  (The content of help below changes according to the situation)");
    EXPECT_EQ(window.place, (TwipPoint{0, 0}));
    EXPECT_TRUE(window.bodyShown);
    EXPECT_FALSE(window.okShown);
    EXPECT_EQ(window.body, "first");
    EXPECT_TRUE(model().mainEnabled);  // modeless

    // Laying a card may rewrite tipText, yet the open window keeps "first"; choosing Tips again
    // fills it with the current text.
    controller.doubleClick(0);
    EXPECT_EQ(window.body, "first");
    controller.menu(MenuCommand::Tips);
    EXPECT_EQ(window.body, state().tipText);
}

}  // namespace
}  // namespace tilvora
