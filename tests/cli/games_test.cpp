// Whole games through tilvora-cli: a bot that lays the first fitting card plays every seed to
// the end, and a replayed script gives the same output byte for byte.

#include "cli/app.h"
#include "cli_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tilvora::cli {
namespace {

using nlohmann::json;
using testing::BotGame;
using testing::Driver;
using testing::ScratchFolder;

// A finished game: the end labels are up, the Discard button is gone, and the results file
// counts exactly this one game.
void expectFinished(Driver& driver, const BotGame& game)
{
    const json& state = game.finalState;
    ASSERT_EQ(state["gameOver"], 1);
    EXPECT_EQ(state["endLabels"]["shown"], true);
    EXPECT_EQ(state["discardShown"], false);
    EXPECT_EQ(state["timer"]["running"], false);
    if (state["cardsLeft"]["player"] == 0)
        EXPECT_EQ(state["endLabels"]["result"], "You win");
    else if (state["cardsLeft"]["computer"] == 0)
        EXPECT_EQ(state["endLabels"]["result"], "You lose");
    else
        EXPECT_EQ(state["endLabels"]["deadlockShown"], true);

    driver.send("menu stats");
    const json statistics = driver.state()["statistics"];
    EXPECT_EQ(std::stoi(statistics["wins"].get<std::string>())
                  + std::stoi(statistics["loses"].get<std::string>()),
              1);
}

// Every seed from 1 to 1000 at both computer levels ends, without an error or an ignored
// command, within the bot's bound of commands.
TEST(Games, everySeedPlaysToTheEndAtBothLevels)
{
    for (const int level : {1, 2}) {
        int wins = 0;
        int losses = 0;
        for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            Driver driver(seed, level);
            const BotGame game = testing::playBotGame(driver);
            ASSERT_EQ(game.problems, std::vector<std::string>{});
            expectFinished(driver, game);
            if (HasFatalFailure() || HasNonfatalFailure())
                return;
            (game.finalState["endLabels"]["result"] == "You win" ? wins : losses) += 1;
        }
        // A first-fit player neither always wins nor always loses.
        EXPECT_GT(wins, 0) << "level " << level;
        EXPECT_GT(losses, 0) << "level " << level;
    }
}

struct ScriptRun {
    int status;
    std::string out;
    std::string err;
};

ScriptRun runScript(std::uint64_t seed, int computerLevel, const std::string& script)
{
    ScratchFolder folder;
    testing::writeLevels(folder.path(), 1, computerLevel);
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        runCli({"--seed", std::to_string(seed), "--data-dir", folder.path().string()}, in, out, err,
               testing::kTestApp);
    return {status, out.str(), err.str()};
}

// The bot's commands of one game, replayed as a script through the command line, play the
// same game to its end again, and a second replay prints the very same bytes.
TEST(Games, scriptedGamesReplayByteForByte)
{
    for (const int level : {1, 2}) {
        SCOPED_TRACE("level " + std::to_string(level));
        constexpr std::uint64_t kSeed = 17;
        Driver driver(kSeed, level);
        const BotGame game = testing::playBotGame(driver);
        ASSERT_EQ(game.finalState["gameOver"], 1);

        std::string script = "# replay\n";
        for (const std::string& command : game.commands)
            script += command + "\nshow\n";
        script += "state\n";

        const ScriptRun first = runScript(kSeed, level, script);
        const ScriptRun second = runScript(kSeed, level, script);
        EXPECT_EQ(first.status, 0);
        EXPECT_EQ(first.err, "");
        EXPECT_EQ(first.out, second.out);
        EXPECT_EQ(first.out.find("error:"), std::string::npos);

        const std::vector<std::string> lines = testing::splitLines(first.out);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back(), "exit");
        const json last = json::parse(lines[lines.size() - 2]);
        EXPECT_EQ(last["gameOver"], 1);
        EXPECT_EQ(last["slots"], game.finalState["slots"]);
        EXPECT_EQ(last["handSum"], game.finalState["handSum"]);
    }
}

// The seed decides the deal: another seed deals other hands.
TEST(Games, theSeedDecidesTheDeal)
{
    const auto dealOf = [](std::uint64_t seed) {
        const ScriptRun run = runScript(seed, 1, "state\n");
        for (const std::string& line : testing::splitLines(run.out)) {
            if (line.starts_with("{"))
                return json::parse(line)["slots"];
        }
        return json{};
    };
    EXPECT_EQ(dealOf(21), dealOf(21));
    EXPECT_NE(dealOf(21), dealOf(22));
}

}  // namespace
}  // namespace tilvora::cli
