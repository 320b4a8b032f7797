// tilvora-sim's figures and its output: the interval, the text, the JSON object, the progress
// bar and the exit statuses.

#include "sim/app.h"
#include "sim/report.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace tilvora::sim {
namespace {

struct WilsonCase {
    std::uint64_t hits;
    std::uint64_t trials;
    double low;
    double high;
};

// The Wilson interval against values worked out by hand, the edges included.
TEST(SimReportTest, wilsonIntervalMatchesWorkedValues)
{
    const WilsonCase cases[] = {
        {50, 100, 0.403832, 0.596168},
        {0, 10, 0.0, 0.277533},
        {10, 10, 0.722467, 1.0},
        {761, 1000, 0.733600, 0.786402},
    };
    for (const WilsonCase& c : cases) {
        const Share share = wilsonShare(c.hits, c.trials);
        EXPECT_DOUBLE_EQ(share.value, static_cast<double>(c.hits) / c.trials);
        EXPECT_NEAR(share.low, c.low, 1e-6) << c.hits << "/" << c.trials;
        EXPECT_NEAR(share.high, c.high, 1e-6) << c.hits << "/" << c.trials;
    }
}

int runWith(const std::vector<std::string>& args, std::string& out, std::string& err,
            bool terminal = false)
{
    std::ostringstream o;
    std::ostringstream e;
    const int status = runSim(args, o, e, terminal);
    out = o.str();
    err = e.str();
    return status;
}

// --json prints one JSON object on one line with every figure, and nothing else.
TEST(SimReportTest, jsonIsOneObjectWithEveryFigure)
{
    std::string out;
    std::string err;
    ASSERT_EQ(
        runWith({"--games", "200", "--computer-level", "2", "--json", "--threads", "2"}, out, err),
        kExitOk);
    EXPECT_EQ(err, "");
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.find('\n'), out.size() - 1);
    const auto json = nlohmann::json::parse(out);
    EXPECT_EQ(json["games"], 200);
    EXPECT_EQ(json["computerLevel"], 2);
    EXPECT_EQ(json["player"], "first-fit");
    EXPECT_EQ(json["threads"], 2);
    const double rate = json["computerWinRate"];
    EXPECT_LE(json["computerWinRate95"][0].get<double>(), rate);
    EXPECT_GE(json["computerWinRate95"][1].get<double>(), rate);
    for (const char* key :
         {"deadlockShare", "cardsLaidPerGame", "eventsPerGame", "seconds", "gamesPerSecond"})
        EXPECT_TRUE(json[key].is_number()) << key;
    EXPECT_TRUE(json["passesPerGame"]["computer"].is_number());
    EXPECT_TRUE(json["passesPerGame"]["player"].is_number());
    EXPECT_GT(json["cardsLaidPerGame"].get<double>(), 2.0);
}

// With mistakes counted the JSON carries them, each side's mean with its interval.
TEST(SimReportTest, jsonCarriesTheMistakesWhenCounted)
{
    std::string out;
    std::string err;
    ASSERT_EQ(
        runWith({"--games", "100", "--computer-level", "2", "--mistakes", "--json"}, out, err),
        kExitOk);
    const auto json = nlohmann::json::parse(out);
    for (const char* side : {"computer", "player"}) {
        const auto& m = json["mistakesPerGame"][side];
        ASSERT_EQ(m.size(), 3u) << side;
        EXPECT_LE(m[1].get<double>(), m[0].get<double>());
        EXPECT_GE(m[2].get<double>(), m[0].get<double>());
    }
    EXPECT_GT(json["mistakesPerGame"]["computer"][0].get<double>(), 0.0);
    EXPECT_EQ(json["openingsWonByMover"].size(), 3u);

    ASSERT_EQ(runWith({"--games", "10", "--json"}, out, err), kExitOk);
    EXPECT_FALSE(nlohmann::json::parse(out).contains("mistakesPerGame"));
}

// The text report names the run and shows the figures; with no terminal there is no bar.
TEST(SimReportTest, textHasTheFiguresAndNoBarWithoutATerminal)
{
    std::string out;
    std::string err;
    ASSERT_EQ(runWith({"--games", "100", "--player", "random", "--seed", "3"}, out, err), kExitOk);
    EXPECT_EQ(
        out.rfind("100 games: computer level 1 against the random player, seed 3, 1 thread\n", 0),
        0u)
        << out;
    for (const char* part : {"computer wins ", "95% interval", "deadlocks ", "passes per game ",
                             "game length ", "cards laid", "games/s"})
        EXPECT_NE(out.find(part), std::string::npos) << part;
    EXPECT_EQ(out.find('\r'), std::string::npos);
}

// On a terminal the bar is drawn and wiped before the report.
TEST(SimReportTest, terminalGetsABarThatIsWipedBeforeTheReport)
{
    std::string out;
    std::string err;
    ASSERT_EQ(runWith({"--games", "2000", "--json"}, out, err, true), kExitOk);
    const auto lastReturn = out.rfind('\r');
    ASSERT_NE(lastReturn, std::string::npos);
    const auto json = nlohmann::json::parse(out.substr(lastReturn + 1), nullptr, false);
    EXPECT_FALSE(json.is_discarded());
    EXPECT_NE(out.find("/2000"), std::string::npos);
}

// A bad command line prints the usage with the reason on stderr, as tilvora-cli does, and
// exits with 2.
TEST(SimReportTest, badCommandLineExitsWithUsage)
{
    std::string out;
    std::string err;
    EXPECT_EQ(runWith({"--games", "ten"}, out, err), kExitUsage);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err,
              std::string(kUsage) + "  (--games needs a whole number of at least 1, not 'ten')\n");
    EXPECT_EQ(runWith({"--help"}, out, err), kExitOk);
    EXPECT_EQ(out, std::string(kUsage) + "\n");
}

}  // namespace
}  // namespace tilvora::sim
