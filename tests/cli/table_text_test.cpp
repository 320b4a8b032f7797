// The table of `show`, for a person to read.

#include "cli/table_text.h"
#include "cli_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tilvora::cli {
namespace {

using testing::Driver;

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Both hands, the table with its ends, the counters and the banner; every line indented so
// that no line of `show` reads as a protocol line.
TEST(TableText, showsBothHandsTheTableAndTheBanner)
{
    Driver driver(8);
    const std::vector<std::string> lines = driver.send("show");
    const nlohmann::json state = driver.state();
    const std::string text = joined(lines);

    for (const std::string& line : lines)
        EXPECT_TRUE(testing::startsWith(line, "  ")) << line;
    EXPECT_NE(text.find("Computer's Cards: Rest of Card "
                        + std::to_string(state["cardsLeft"]["computer"].get<int>())),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Your Cards: Rest of Card "
                        + std::to_string(state["cardsLeft"]["player"].get<int>())
                        + ", No. of Pass 0"),
              std::string::npos);
    EXPECT_NE(text.find("0-0(R)(L)"), std::string::npos);
    EXPECT_NE(text.find("Banner: " + state["statusText"].get<std::string>()), std::string::npos);
    // Every card in a hand is listed by its slot.
    for (int slot = 0; slot < 28; ++slot) {
        const auto& card = state["slots"][slot];
        const std::string face = " " + std::to_string(slot) + ":"
                                 + std::to_string(card["topNumber"].get<int>()) + "-"
                                 + std::to_string(card["bottomNumber"].get<int>());
        EXPECT_EQ(text.find(face) != std::string::npos, card["cardState"] == 1) << face;
    }
}

// At player level 2 the computer's cards are covered, and `show` does not give them away.
TEST(TableText, coveredCardsStayHidden)
{
    Driver driver(8, /*computerLevel=*/1, /*playerLevel=*/2);
    const nlohmann::json state = driver.state();
    const std::string text = tableText(driver.session().controller());
    EXPECT_EQ(count(text, "##"), state["cardsLeft"]["computer"].get<std::size_t>());
    for (int slot = 14; slot < 28; ++slot) {
        if (state["slots"][slot]["cardState"] == 1) {
            EXPECT_NE(text.find(" " + std::to_string(slot) + ":##"), std::string::npos) << slot;
        }
    }
}

// The end of a game shows both hand sums and the result.
TEST(TableText, gameOverShowsTheResult)
{
    Driver driver(9);
    const testing::BotGame game = testing::playBotGame(driver);
    ASSERT_EQ(game.finalState["gameOver"], 1);
    const std::string text = tableText(driver.session().controller());
    EXPECT_NE(
        text.find("You Have: " + std::to_string(game.finalState["handSum"]["player"].get<int>())
                  + "  Computer Has: "
                  + std::to_string(game.finalState["handSum"]["computer"].get<int>())),
        std::string::npos)
        << text;
    const std::string result = game.finalState["endLabels"]["result"];
    if (!result.empty()) {
        EXPECT_NE(text.find(result), std::string::npos) << text;
    }
    EXPECT_NE(text.find("Next: the game is over"), std::string::npos);
}

}  // namespace
}  // namespace tilvora::cli
