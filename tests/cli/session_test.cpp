// A tilvora-cli session: commands reach the game, answers and effects come back as lines.

#include "cli/session.h"
#include "cli_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tilvora::cli {
namespace {

using nlohmann::json;
using testing::Driver;
using testing::startsWith;

// The program start runs before any input: its message is the first line.
TEST(Session, startPrintsTheOpeningsEffects)
{
    Driver driver(1);
    const std::vector<std::string>& lines = driver.startLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "message Starting with discarding 0-0 card.");
}

// A line that is no command gets an error, an event the window could not deliver now is
// ignored; neither stops the session, and neither changes the game.
TEST(Session, errorsAndIgnoredEventsLeaveTheGameRunning)
{
    Driver driver(1);
    driver.untilPlayersMove();
    const json before = driver.state();

    EXPECT_EQ(driver.send("dance"), std::vector<std::string>{"error: unknown command 'dance'"});
    EXPECT_EQ(driver.send("# nothing"), std::vector<std::string>{});
    EXPECT_EQ(driver.send(""), std::vector<std::string>{});
    for (const char* line :
         {"click ok", "click right", "click stop", "click next", "press next", "click screen-ok",
          "click stats-ok", "close stats", "scroll 80", "tick", "tick 5"}) {
        SCOPED_TRACE(line);
        const std::vector<std::string> lines = driver.send(line);
        ASSERT_EQ(lines.size(), 1u);  // `click next` too: no click after a refused mouse-down
        EXPECT_TRUE(startsWith(lines[0], "ignored: ")) << lines[0];
    }
    EXPECT_EQ(driver.state(), before);
    EXPECT_FALSE(driver.session().ended());
}

// Hostile input: binary bytes, NUL bytes and a line far over 64 KiB are each answered by one
// error line of printable ASCII and never end the program; the commands after them still run.
TEST(Session, hostileInputNeverEndsTheProgram)
{
    using namespace std::string_literals;
    testing::ScratchFolder folder;
    FileStorage storage(resolveDataPaths(folder.path()));
    SeededRandom random(4);
    std::ostringstream out;
    Session session(storage, random, {}, testing::kTestApp, out);
    const std::string input = "\0\0\0\n"s + "\xff\xfe\x1b[31m\x04\x1a\n" + "dblclick \0\n"s
                              + std::string(1 << 20, 'A') + "\n" + "state\0\n"s + "\x7f\n"
                              + "state\n";
    std::istringstream in(input);
    EXPECT_EQ(session.run(in), 0);

    const std::vector<std::string> lines = testing::splitLines(out.str());
    std::vector<std::string> answers;  // the lines after the program start's
    bool started = false;
    for (const std::string& line : lines) {
        for (const char c : line)
            ASSERT_TRUE(c >= 0x20 && c <= 0x7e)
                << "raw byte " << int(static_cast<unsigned char>(c));
        if (started)
            answers.push_back(line);
        started = started || startsWith(line, "message Starting");
    }
    ASSERT_EQ(answers.size(), 9u) << out.str().substr(0, 2000);
    const std::vector<std::string> errors(answers.begin(), answers.begin() + 6);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          R"(error: unknown command '\x00\x00\x00')",
                          R"(error: unknown command '\xff\xfe\x1b[31m\x04\x1a')",
                          R"(error: the slot must be a whole number from 0 to 27, not '\x00')",
                          "error: a line longer than 65536 bytes is not read: '"
                              + std::string(80, 'A') + "'...",
                          R"(error: unknown command 'state\x00')",
                          R"(error: unknown command '\x7f')",
                      }));
    EXPECT_TRUE(startsWith(answers[6], "{\"")) << answers[6];
    EXPECT_EQ(answers[7], "message Aborting makes you lose this game");
    EXPECT_EQ(answers[8], "exit");
}

// `menu exit` prints the abort notice and "exit"; nothing after it runs or prints.
TEST(Session, exitEndsTheSession)
{
    testing::ScratchFolder folder;
    FileStorage storage(resolveDataPaths(folder.path()));
    SeededRandom random(4);
    std::ostringstream out;
    Session session(storage, random, {}, testing::kTestApp, out);
    std::istringstream in("menu exit\nstate\nshow\ndance\n");
    EXPECT_EQ(session.run(in), 0);
    const std::vector<std::string> lines = testing::splitLines(out.str());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 2], "message Aborting makes you lose this game");
    EXPECT_EQ(lines.back(), "exit");
    EXPECT_TRUE(session.ended());
    EXPECT_FALSE(session.executeLine("state"));
    EXPECT_EQ(testing::splitLines(out.str()).size(), lines.size());
}

// The end of the input closes the main window by its frame: a running game is abandoned and
// the program ends with "exit".
TEST(Session, endOfInputClosesTheMainWindow)
{
    testing::ScratchFolder folder;
    FileStorage storage(resolveDataPaths(folder.path()));
    SeededRandom random(4);
    std::ostringstream out;
    Session session(storage, random, {}, testing::kTestApp, out);
    std::istringstream in("state\n\n# done\n");
    EXPECT_EQ(session.run(in), 0);
    const std::vector<std::string> lines = testing::splitLines(out.str());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(startsWith(lines[lines.size() - 3], "{"));
    EXPECT_EQ(lines[lines.size() - 2], "message Aborting makes you lose this game");
    EXPECT_EQ(lines.back(), "exit");

    // The abandoned game is counted as a loss in the folder's results file.
    FileStorage same(resolveDataPaths(folder.path()));
    SeededRandom again(4);
    std::ostringstream out2;
    Session reopened(same, again, {}, testing::kTestApp, out2);
    reopened.start();
    reopened.executeLine("menu stats");
    EXPECT_EQ(reopened.controller().model().statistics.loses, "1");
}

// The home page opens as a browser line with the build's address.
TEST(Session, homePageOpensAsABrowserLine)
{
    Driver driver(2);
    EXPECT_EQ(driver.send("menu homepage"),
              std::vector<std::string>{"browser https://tilvora.example/"});
    driver.send("menu about");
    EXPECT_EQ(driver.send("click link"),
              std::vector<std::string>{"browser https://tilvora.example/"});
}

// Enter and Space press the Discard button: a card chosen with P is laid.
TEST(Session, enterAndSpaceLayTheSelectedCard)
{
    for (const char* key : {"key enter", "key space"}) {
        SCOPED_TRACE(key);
        Driver driver(6);
        driver.untilPlayersMove();
        json state = driver.state();
        const int fitting = driver.firstFittingSlot();
        ASSERT_GE(fitting, 0);
        for (int i = 0; i < 14 && state["keyboardSlot"] != fitting; ++i) {
            driver.send("key p");
            state = driver.state();
        }
        ASSERT_EQ(state["keyboardSlot"], fitting);
        const int left = state["cardsLeft"]["player"];
        EXPECT_EQ(driver.send(key), std::vector<std::string>{});
        state = driver.state();
        EXPECT_EQ(state["slots"][fitting]["cardState"], 0);
        EXPECT_EQ(state["cardsLeft"]["player"], left - 1);
    }
}

// `tick N` stops as soon as the timer stops: the computer's reply comes once, however large N.
TEST(Session, tickStopsWhenTheTimerStops)
{
    Driver driver(6);
    driver.untilPlayersMove();
    json state = driver.state();
    driver.send("dblclick " + std::to_string(driver.firstFittingSlot()));
    state = driver.state();
    ASSERT_EQ(state["timer"]["running"], true);
    const int computerBefore =
        state["cardsLeft"]["computer"].get<int>() - state["passCount"]["computer"].get<int>();

    driver.send("tick 1000");
    state = driver.state();
    const int computerAfter =
        state["cardsLeft"]["computer"].get<int>() - state["passCount"]["computer"].get<int>();
    EXPECT_EQ(computerAfter, computerBefore - 1);  // one card laid or one pass counted
    EXPECT_EQ(state["timer"]["running"], false);
}

// `click next` is the mouse on "NEXT >": its mouse-down sends the demonstration's pointer
// back to the button. `press next` has no mouse-down, so the pointer starts where it is.
TEST(Session, clickNextHasAMouseDownAndPressNextHasNot)
{
    json afterClick;
    json afterPress;
    for (const char* variant : {"click next", "press next"}) {
        Driver driver(5);
        driver.send("menu howto");
        json state = driver.state();
        // Run the tutorial until its first demonstration has moved the pointer's start.
        for (int i = 0; i < 300
                        && (state["tutorial"]["pointerStartX"] == 112
                            || state["tutorial"]["demoRunning"] != 0);
             ++i) {
            driver.send(state["timer"]["running"] == true ? "tick" : "press next");
            state = driver.state();
        }
        ASSERT_NE(state["tutorial"]["pointerStartX"], 112);
        driver.send(variant);
        (std::string(variant) == "click next" ? afterClick : afterPress) = driver.state();
    }
    EXPECT_EQ(afterClick["tutorial"]["pointerStartX"], 112);
    EXPECT_EQ(afterClick["tutorial"]["pointerStartY"], 230);
    EXPECT_NE(afterPress["tutorial"]["pointerStartX"], 112);
}

// The statistics window takes the input from the main window until its OK.
TEST(Session, statisticsWindowHoldsTheMainWindow)
{
    Driver driver(3);
    driver.untilPlayersMove();
    driver.send("menu stats");
    json state = driver.state();
    EXPECT_EQ(state["statistics"]["shown"], true);
    EXPECT_EQ(state["mainEnabled"], false);
    const std::vector<std::string> refused = driver.send("dblclick 0");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_TRUE(startsWith(refused[0], "ignored: "));
    EXPECT_EQ(driver.send("click stats-ok"), std::vector<std::string>{});
    state = driver.state();
    EXPECT_EQ(state["statistics"]["shown"], false);
    EXPECT_EQ(state["mainEnabled"], true);
}

// ---- The statistics window over a pass notice --------------------------------------------

struct Interleaving {
    bool statisticsFirst;         // else the notice is closed first
    const char* closeStatistics;  // "click stats-ok" or "close stats"
    const char* closeNotice;      // "click ok" or "close info"
    bool thenNewGame;             // else the player's next card
};

std::string nameOf(const Interleaving& row)
{
    const std::string statistics =
        std::string(row.closeStatistics) == "click stats-ok" ? "StatsOk" : "StatsFrame";
    const std::string notice =
        std::string(row.closeNotice) == "click ok" ? "NoticeOk" : "NoticeFrame";
    return (row.statisticsFirst ? statistics + "Then" + notice : notice + "Then" + statistics)
           + (row.thenNewGame ? "ThenNewGame" : "ThenCard");
}

void PrintTo(const Interleaving& row, std::ostream* out)
{
    *out << nameOf(row);
}

class StatisticsOverPassNotice : public ::testing::TestWithParam<Interleaving> {};

// Plays first-fit, with the statistics window open over each of the computer's replies, until
// a reply makes the player pass under it.
bool playUntilPassUnderStatistics(Driver& driver)
{
    for (int i = 0; i < testing::kMaxBotCommands; ++i) {
        const std::optional<std::string> command =
            testing::botCommand(driver.state(), driver.firstFittingSlot());
        if (!command || *command == "click ok")
            return false;
        if (*command != "tick") {
            driver.send(*command);
            continue;
        }
        driver.send("menu stats");
        driver.send("tick");
        const json state = driver.state();
        if (state["infoWindow"]["okShown"] == true)
            return state["statistics"]["shown"] == true;
        driver.send("click stats-ok");
    }
    return false;
}

// Mend: the main window takes input again only once neither the pass notice nor the
// statistics window is open, whichever closes first and however; no stale OK moves for the
// player in the next game.
TEST_P(StatisticsOverPassNotice, mainWindowWaitsForBothWindows)
{
    const Interleaving row = GetParam();
    Driver driver(19);
    ASSERT_TRUE(playUntilPassUnderStatistics(driver));
    ASSERT_EQ(driver.state()["statusText"], "You Pass!");

    EXPECT_EQ(driver.send(row.statisticsFirst ? row.closeStatistics : row.closeNotice),
              std::vector<std::string>{});
    EXPECT_EQ(driver.state()["mainEnabled"], false);
    for (const char* refused : {"menu newgame", "dblclick 0", "close main"}) {
        EXPECT_EQ(driver.send(refused),
                  std::vector<std::string>{"ignored: the main window refuses input"})
            << refused;
    }

    EXPECT_EQ(driver.send(row.statisticsFirst ? row.closeNotice : row.closeStatistics),
              std::vector<std::string>{});
    json state = driver.state();
    EXPECT_EQ(state["mainEnabled"], true);
    EXPECT_EQ(state["infoWindow"]["shown"], false);
    EXPECT_EQ(state["statistics"]["shown"], false);
    EXPECT_EQ(state["passCount"]["player"], 1);
    EXPECT_EQ(state["statusText"], "Computer's turn again. Wait!");

    if (row.thenNewGame) {
        EXPECT_EQ(driver.send("menu newgame"),
                  (std::vector<std::string>{"message Aborting makes you lose this game",
                                            "message Starting with discarding 0-0 card."}));
        EXPECT_EQ(driver.send("click ok"),
                  std::vector<std::string>{"ignored: the button is hidden"});
        state = driver.state();
        EXPECT_EQ(state["passCount"]["player"], 0);
        EXPECT_EQ(state["mainEnabled"], true);
        EXPECT_NE(state["statusText"], "Computer's turn again. Wait!");
    } else {
        // The computer's second move, which the notice's OK asked for, comes first.
        EXPECT_EQ(driver.send("dblclick 0"),
                  std::vector<std::string>{"ignored: the computer's reply is pending"});
        driver.send("tick");
        state = driver.state();
        const int computerLeft = state["cardsLeft"]["computer"];
        const int slot = driver.firstFittingSlot();
        ASSERT_GE(slot, 0);
        EXPECT_EQ(driver.send("dblclick " + std::to_string(slot)), std::vector<std::string>{});
        state = driver.state();
        EXPECT_EQ(state["slots"][slot]["cardState"], 0);
        EXPECT_EQ(state["statusText"], "Computer's Turn");
        EXPECT_EQ(state["cardsLeft"]["computer"], computerLeft);
        EXPECT_EQ(state["passCount"]["player"], 1);
    }
}

std::vector<Interleaving> interleavings()
{
    constexpr bool statistics = true;  // closed first
    constexpr bool notice = false;
    constexpr bool newGame = true;  // then
    constexpr bool card = false;
    const char* const statsOk = "click stats-ok";
    const char* const statsFrame = "close stats";
    const char* const noticeOk = "click ok";
    const char* const noticeFrame = "close info";
    return {
        {statistics, statsOk, noticeOk, newGame},       {statistics, statsOk, noticeOk, card},
        {statistics, statsOk, noticeFrame, newGame},    {statistics, statsOk, noticeFrame, card},
        {statistics, statsFrame, noticeOk, newGame},    {statistics, statsFrame, noticeOk, card},
        {statistics, statsFrame, noticeFrame, newGame}, {statistics, statsFrame, noticeFrame, card},
        {notice, statsOk, noticeOk, newGame},           {notice, statsOk, noticeOk, card},
        {notice, statsOk, noticeFrame, newGame},        {notice, statsOk, noticeFrame, card},
        {notice, statsFrame, noticeOk, newGame},        {notice, statsFrame, noticeOk, card},
        {notice, statsFrame, noticeFrame, newGame},     {notice, statsFrame, noticeFrame, card},
    };
}

INSTANTIATE_TEST_SUITE_P(Interleavings, StatisticsOverPassNotice,
                         ::testing::ValuesIn(interleavings()),
                         [](const auto& info) { return nameOf(info.param); });

// The screen option panel: the scroll value sets the screen setting and the factor.
TEST(Session, screenPanelScrollsAndCloses)
{
    Driver driver(3);
    driver.send("menu screen");
    EXPECT_EQ(driver.send("scroll 80"), std::vector<std::string>{});
    json state = driver.state();
    EXPECT_EQ(state["screenPanelOpen"], true);
    EXPECT_EQ(state["screenSetting"], 80);
    EXPECT_DOUBLE_EQ(state["scaleFactor"].get<double>(), 80 / 99.0 * 0.96 * (768 * 15 / 11520.0));
    driver.send("click screen-ok");
    EXPECT_EQ(driver.state()["screenPanelOpen"], false);
}

}  // namespace
}  // namespace tilvora::cli
