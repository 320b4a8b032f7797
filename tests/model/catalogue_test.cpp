// The catalogue: English without one, the player's words with one, and numbered placeholders
// that a translation may put in any order.

#include "model/catalogue.h"
#include "model/texts.h"
#include "model/tips.h"

#include <gtest/gtest.h>

#include <map>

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

// A catalogue of a few ids; every other id is its own translation.
class FewWords : public Catalogue {
public:
    std::string_view translate(std::string_view msgid) const override
    {
        const auto found = m_words.find(std::string(msgid));
        return found == m_words.end() ? msgid : std::string_view(found->second);
    }

private:
    std::map<std::string, std::string> m_words{
        {"Tips for this situation:", "Tips:"},
        {"The active numbers now are {1} and {2}.", "Kini {2}, lalu {1}."},
        {"Your Turn. Click Next", "Giliranmu. Klik Lanjut"},
        {"Gaple  {1}", "{1} gaple"},
        {"You lose", "Kalah"},
        {"{1}%", "{1} %"},
    };
};

class WithCatalogue : public ::testing::Test {
protected:
    void SetUp() override { useCatalogue(&m_catalogue); }
    void TearDown() override { useCatalogue(nullptr); }

    FewWords m_catalogue;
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
