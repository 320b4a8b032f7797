// The catalogue: English without one, the player's words with one, and numbered placeholders
// that a translation may put in any order.

#include "guidance/game_review.h"
#include "model/catalogue.h"
#include "model/texts.h"
#include "model/tips.h"
#include "support/fake_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace tilvora {
namespace {

struct FormatRow {
    const char* name;
    std::string_view pattern;
    std::string expected;
};

class Formatting : public ::testing::TestWithParam<FormatRow> {};

// Each {n} takes the n-th value; anything else with a brace is left as written.
TEST_P(Formatting, placeholdersTakeTheirValuesInAnyOrder)
{
    std::string out = "> ";
    texts::appendFormatted(out, GetParam().pattern, {"3", "5"});
    EXPECT_EQ(out, "> " + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Patterns, Formatting,
                         ::testing::Values(FormatRow{"inOrder", "{1} and {2}.", "3 and 5."},
                                           FormatRow{"swapped", "{2}-{1}", "5-3"},
                                           FormatRow{"repeated", "{1}{1}", "33"},
                                           FormatRow{"noPlaceholder", "Gaple", "Gaple"},
                                           FormatRow{"beyondTheValues", "{3} {1}", "{3} 3"},
                                           FormatRow{"notANumber", "{x} {0} {1}", "{x} {0} 3"},
                                           FormatRow{"unclosedAtTheEnd", "{1} {", "3 {"},
                                           FormatRow{"openAtTheEnd", "x{2", "x{2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A few ids of another language; the counted ones in its three forms.
testing::FakeCatalogue fewWords()
{
    return testing::FakeCatalogue(
        {{"Tips for this situation:", "Tips:"},
         {"The active numbers now are {1} and {2}.", "Kini {2}, lalu {1}."},
         {"Your Turn. Click Next", "Giliranmu. Klik Lanjut"},
         {"Gaple  {1}", "{1} gaple"},
         {"You lose", "Kalah"},
         {"{1}%", "{1} %"},
         {"Right/Top", "Kanan"},
         {"you win", "kamu"},
         {"the computer wins", "komputer"},
         {"{1}. Computer laid {2} at {3}: {4} before, {5} after.", "[{5}<{4}] {3}:{2} #{1}"},
         {"{1}. You laid {2} at {3}: {4} before, {5} after. A mistake: {6} at {7} would have "
          "kept the win.",
          "#{1} {7}/{6} {5}<{4} {3}/{2}"},
         {"{1}. You passed: {2} before, {3} after.", "#{1} lewat, {3} setelah {2}"}},
        {{"With best play you win: lay {1} at {2}; {3} of your {4} fitting card wins.",
          {"Satu: {4}/{3} {2} {1}", "Dua: {4}/{3} {2} {1}", "Banyak: {4}/{3} {2} {1}"}},
         {"With best play the computer wins: {1} at {2} leaves it the fewest winning answers, and "
          "none of your {3} fitting card wins.",
          {"K1 {3}", "K2 {3}", "K* {3} ({1} {2})"}}});
}

class WithCatalogue : public ::testing::Test {
protected:
    void SetUp() override { useCatalogue(&m_catalogue); }
    void TearDown() override { useCatalogue(nullptr); }

    testing::FakeCatalogue m_catalogue = fewWords();
};

// The texts that the rules write come from the catalogue, numbers where it puts them.
TEST_F(WithCatalogue, rulesWriteTheCataloguesWords)
{
    std::string tip = tips::header();
    tips::GeneralTip(tip, 3, 5);
    EXPECT_TRUE(tip.starts_with("Tips:\r\r You can discard")) << tip;
    EXPECT_TRUE(tip.ends_with("on the table. Kini 5, lalu 3.")) << tip;
    EXPECT_EQ(texts::bannerText(Banner::YourTurn, true), "Giliranmu. Klik Lanjut");
    EXPECT_EQ(texts::bannerText(Banner::YourTurn, false), "Your Turn");
    EXPECT_EQ(texts::resultText(Outcome::DeadlockLost), "Kalah");
    EXPECT_EQ(texts::formatted(texts::tr(texts::kGapleButton), {"4"}), "4 gaple");
}

// A review line is one sentence of the catalogue, each value where the translation puts it.
TEST_F(WithCatalogue, reviewLinesFillTheTranslationsPlaceholdersInItsOrder)
{
    ReviewedMove mistake;
    mistake.move = {Side::Player, false, 2, 0, kEnd1};
    mistake.winnerBefore = Side::Player;
    mistake.mistake = true;
    mistake.keeper = SolverMove{cardIndex(3, 4), kEnd0};
    ReviewedMove computer;
    computer.move = {Side::Computer, false, 5, 1, kEnd0};
    ReviewedMove pass;
    pass.move = {Side::Player, true};
    pass.winnerAfter = Side::Player;
    EXPECT_EQ(reviewLines({mistake, computer, pass}),
              (std::vector<std::string>{"#1 Kanan/3-4 komputer<kamu Left/Bottom/0-2",
                                        "[komputer<komputer] Kanan:1-5 #2",
                                        "#3 lewat, kamu setelah komputer"}));
}

// The catalogue chooses the form of a counted text by the count of fitting cards, in its own
// language's way, and fills in its placeholders in its order.
TEST_F(WithCatalogue, bestMoveTipTakesTheFormOfItsCount)
{
    EXPECT_EQ(tips::bestMoveTip(true, 0, 2, kEnd0, 1, 1), "Satu: 1/1 Kanan 0-2");
    EXPECT_EQ(tips::bestMoveTip(true, 0, 2, kEnd0, 1, 2), "Dua: 2/1 Kanan 0-2");
    EXPECT_EQ(tips::bestMoveTip(true, 0, 2, kEnd0, 1, 5), "Banyak: 5/1 Kanan 0-2");
    EXPECT_EQ(tips::bestMoveTip(false, 3, 4, kEnd0, 0, 1), "K1 1");
    EXPECT_EQ(tips::bestMoveTip(false, 3, 4, kEnd1, 0, 21), "K* 21 (3-4 Left/Bottom)");
    // Not in this catalogue: the English forms, chosen as English chooses them.
    EXPECT_EQ(tips::bestMoveTip(true, 1, 1, kEnd0, 2, 2),
              "With best play you win: lay 1-1 at Kanan; 2 of your 2 fitting cards win.");
}

// English speaks of one card and of several as it always has.
TEST(EnglishTexts, bestMoveTipAgreesWithItsCounts)
{
    struct Case {
        bool playerWins;
        int winning;
        int fitting;
        const char* expected;
    };
    for (const Case& c : {
             Case{true, 1, 1,
                  "With best play you win: lay 2-5 at Left/Bottom; 1 of your 1 fitting card "
                  "wins."},
             Case{true, 1, 3,
                  "With best play you win: lay 2-5 at Left/Bottom; 1 of your 3 fitting cards "
                  "wins."},
             Case{true, 2, 3,
                  "With best play you win: lay 2-5 at Left/Bottom; 2 of your 3 fitting cards "
                  "win."},
             Case{false, 0, 1,
                  "With best play the computer wins: 2-5 at Left/Bottom leaves it the fewest "
                  "winning answers, and none of your 1 fitting card wins."},
             Case{false, 0, 4,
                  "With best play the computer wins: 2-5 at Left/Bottom leaves it the fewest "
                  "winning answers, and none of your 4 fitting cards wins."},
         }) {
        EXPECT_EQ(tips::bestMoveTip(c.playerWins, 2, 5, kEnd1, c.winning, c.fitting), c.expected);
    }
}

// Handing back nullptr speaks English again, and no outcome has a result line to translate.
TEST_F(WithCatalogue, withoutACatalogueTheTextsAreTheEnglishIds)
{
    useCatalogue(nullptr);
    EXPECT_EQ(tips::header(), "Tips for this situation:\r\r");
    EXPECT_EQ(texts::bannerText(Banner::YourTurn, true), "Your Turn. Click Next");
    EXPECT_EQ(texts::bannerText(Banner::None, true), "");
    EXPECT_EQ(texts::resultText(Outcome::Abandoned), "");
    EXPECT_EQ(texts::formatted(texts::tr(texts::kShare), {"40"}), "40%");
}

}  // namespace
}  // namespace tilvora
