// The statistics window: its counts, clearing them, and the main window's input while it is
// open, with a pass notice too.

#include "storage/results.h"
#include "support/table_fixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace tilvora {
namespace {

using testing::TableTest;

TEST_F(TableTest, statisticsWindowShowsTheCountsAndClearZeroesThem)
{
    controller.start();
    storage.results = ScrambleCode("001002") + "\r\n";
    controller.menu(MenuCommand::Statistics);
    const StatisticsView& view = model().statistics;
    EXPECT_TRUE(view.shown);
    EXPECT_FALSE(model().mainEnabled);
    EXPECT_EQ(view.wins, "1");
    EXPECT_EQ(view.loses, "2");
    EXPECT_EQ(view.pwins, "33%");
    EXPECT_EQ(view.ploses, "66%");
    EXPECT_TRUE(controller.doubleClick(0).ignored);

    controller.clickStatsClear();
    EXPECT_EQ(view.wins, "0");
    EXPECT_EQ(view.pwins, "0%");
    EXPECT_EQ(plainCounts(), "000000");

    controller.closeStats();  // by the frame: the main window takes input again
    EXPECT_TRUE(model().mainEnabled);
    EXPECT_FALSE(view.shown);
}

// ---- The statistics window over a pass notice --------------------------------------------

enum class First { Statistics, Notice };  // the window closed first
enum class ClosedBy { Button, Frame };
enum class Then { NewGame, Card };

struct Interleaving {
    First first;
    ClosedBy statistics;
    ClosedBy notice;
    Then then;
};

std::string nameOf(const Interleaving& row)
{
    const std::string statistics = row.statistics == ClosedBy::Button ? "StatsOk" : "StatsFrame";
    const std::string notice = row.notice == ClosedBy::Button ? "NoticeOk" : "NoticeFrame";
    return (row.first == First::Statistics ? statistics + "Then" + notice
                                           : notice + "Then" + statistics)
           + (row.then == Then::NewGame ? "ThenNewGame" : "ThenCard");
}

void PrintTo(const Interleaving& row, std::ostream* out)
{
    *out << nameOf(row);
}

class StatisticsOverPassNotice : public TableTest,
                                 public ::testing::WithParamInterface<Interleaving> {
protected:
    void SetUp() override { random.fallback = 0.75; }  // level 1 scans 14..27 upwards

    void closeStatistics(ClosedBy how)
    {
        ASSERT_FALSE((how == ClosedBy::Button ? controller.clickStatsOk() : controller.closeStats())
                         .ignored);
    }
    void closeNotice(ClosedBy how)
    {
        ASSERT_FALSE(
            (how == ClosedBy::Button ? controller.clickPassOk() : controller.closeInfo()).ignored);
    }
};

// Mend: the turn timer runs on under the statistics window, so the player's pass notice can
// open behind it. The main window takes input again only once both are closed, whichever
// goes first and however; the notice's OK then belongs to its own game.
TEST_P(StatisticsOverPassNotice, mainWindowWaitsForBothWindows)
{
    const Interleaving row = GetParam();
    // After the computer's 4-6 the player holds nothing for 6 or 0; after its 6-5 the 5-2 fits.
    arrange({{0, 4}, {1, 1}, {5, 2}}, {{4, 6}, {6, 5}, {3, 3}}, 0, 0);
    const std::string countsBefore = plainCounts();
    ASSERT_FALSE(controller.doubleClick(0).ignored);
    ASSERT_FALSE(controller.menu(MenuCommand::Statistics).ignored);
    controller.tick();
    ASSERT_EQ(state().statusText, "You Pass!");
    ASSERT_TRUE(model().infoWindow.okShown);
    ASSERT_TRUE(model().statistics.shown);

    if (row.first == First::Statistics)
        closeStatistics(row.statistics);
    else
        closeNotice(row.notice);
    EXPECT_FALSE(model().mainEnabled);
    EXPECT_TRUE(controller.menu(MenuCommand::NewGame).ignored);
    EXPECT_TRUE(controller.doubleClick(2).ignored);
    EXPECT_TRUE(controller.closeMain().ignored);
    EXPECT_EQ(host.quits, 0);
    EXPECT_EQ(plainCounts(), countsBefore);

    if (row.first == First::Statistics)
        closeNotice(row.notice);
    else
        closeStatistics(row.statistics);
    EXPECT_TRUE(model().mainEnabled);
    EXPECT_FALSE(model().infoWindow.shown);
    EXPECT_FALSE(model().statistics.shown);
    EXPECT_EQ(state().passCount.player, 1);
    EXPECT_EQ(state().statusText, "Computer's turn again. Wait!");

    if (row.then == Then::NewGame) {
        ASSERT_FALSE(controller.menu(MenuCommand::NewGame).ignored);
        EXPECT_EQ(plainCounts(), "000001");  // the abandoned game, once
        EXPECT_EQ(state().passCount.player, 0);
        EXPECT_FALSE(model().infoWindow.okShown);
        EXPECT_TRUE(controller.clickPassOk().ignored);  // no stale OK in the new game
        EXPECT_EQ(state().passCount.player, 0);
        EXPECT_TRUE(model().mainEnabled);
    } else {
        EXPECT_TRUE(controller.doubleClick(2).ignored);  // the computer's second move comes first
        controller.tick();
        EXPECT_EQ(state().cardsLeft.computer, 1);
        ASSERT_FALSE(controller.doubleClick(2).ignored);
        EXPECT_EQ(state().cards[2].cardState, CardState::OnTable);
        EXPECT_EQ(state().cardsLeft.player, 1);
        EXPECT_EQ(state().statusText, "Computer's Turn");
        EXPECT_EQ(state().passCount.player, 1);
    }
}

std::vector<Interleaving> interleavings()
{
    using enum First;
    using enum ClosedBy;
    using enum Then;
    return {
        // closed first, statistics closed by, notice closed by, then
        {Statistics, Button, Button, NewGame}, {Statistics, Button, Button, Card},
        {Statistics, Button, Frame, NewGame},  {Statistics, Button, Frame, Card},
        {Statistics, Frame, Button, NewGame},  {Statistics, Frame, Button, Card},
        {Statistics, Frame, Frame, NewGame},   {Statistics, Frame, Frame, Card},
        {Notice, Button, Button, NewGame},     {Notice, Button, Button, Card},
        {Notice, Button, Frame, NewGame},      {Notice, Button, Frame, Card},
        {Notice, Frame, Button, NewGame},      {Notice, Frame, Button, Card},
        {Notice, Frame, Frame, NewGame},       {Notice, Frame, Frame, Card},
    };
}

INSTANTIATE_TEST_SUITE_P(Interleavings, StatisticsOverPassNotice,
                         ::testing::ValuesIn(interleavings()),
                         [](const auto& info) { return nameOf(info.param); });

// A new deal closes a pass notice that is still open, so that its OK cannot act in the new game.
TEST_F(TableTest, newDealClosesAnOpenPassNotice)
{
    arrange({{1, 1}, {2, 3}}, {{0, 1}, {0, 2}}, 0, 0);
    game.turns().playerPassCheck();
    ASSERT_TRUE(model().infoWindow.okShown);
    game.deal().restart();
    EXPECT_FALSE(model().infoWindow.shown);
    EXPECT_FALSE(model().infoWindow.okShown);
    EXPECT_TRUE(model().mainEnabled);
    EXPECT_TRUE(controller.clickPassOk().ignored);
    EXPECT_EQ(state().passCount.player, 0);
}

}  // namespace
}  // namespace tilvora
