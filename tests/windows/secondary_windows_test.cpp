// The level menus and the settings they write, the statistics window, the screen option
// panel and the information window.

#include "storage/results.h"
#include "support/table_fixture.h"

namespace tilvora {
namespace {

using testing::TableTest;

// One start-up case: the file found in storage, the levels and screen setting the model must then
// hold, and the file left behind. An empty optional means there is no file, while fileAfter is a
// plain string because a settings file must exist after every start.
struct SettingsRow {
    const char* name;
    std::optional<std::string> file;
    int playerLevel;
    int computerLevel;
    int screenSetting;
    std::string fileAfter;
};

class StartUpSettings : public TableTest, public ::testing::WithParamInterface<SettingsRow> {};

// The program start reads the settings file into the menus and the screen setting; a file
// that cannot be used is written afresh with 1/1/99.
TEST_P(StartUpSettings, startUpAppliesTheSettingsFile)
{
    const SettingsRow row = GetParam();
    // The file has to be in place before start(), which is the call that reads it.
    storage.settings = row.file;
    controller.start();
    EXPECT_EQ(model().playerLevel, row.playerLevel);
    EXPECT_EQ(model().computerLevel, row.computerLevel);
    EXPECT_EQ(model().screenSetting, row.screenSetting);
    // The scale is the setting's share of 99, times 0.96: 85 gives about 0.824, and the full 99
    // gives 0.96.
    EXPECT_DOUBLE_EQ(model().scaleFactor, row.screenSetting / 99.0 * 0.96);
    EXPECT_EQ(storage.settings, row.fileAfter);
    EXPECT_TRUE(storage.results.has_value());  // the results file is made on the way
}

// In the out-of-range row the 7 spoils only the screen setting for this run: computer level 2
// still reaches the model, although the file is rewritten with 1/1/99.
INSTANTIATE_TEST_SUITE_P(
    Files, StartUpSettings,
    ::testing::Values(SettingsRow{"levelsAndScreen", "2/1/85\r\n", 2, 1, 85, "2/1/85\r\n"},
                      SettingsRow{"screenOutOfRange", "1/2/7\r\n", 1, 2, 99, "1/1/99\r\n"},
                      SettingsRow{"missingFile", std::nullopt, 1, 1, 99, "1/1/99\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableTest, levelEntryWritesTheFileAndDealsAfreshWithoutRecording)
{
    storage.settings = "1/2/99\r\n";
    controller.start();
    // Drops what start() reported, because the check below compares the whole list and must see
    // only the message of the new deal.
    host.messages.clear();
    controller.menu(MenuCommand::PlayerLevel2);
    EXPECT_EQ(storage.settings, "2/2/99\r\n");
    EXPECT_EQ(model().playerLevel, 2);
    EXPECT_EQ(model().computerLevel, 2);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Starting with discarding 0-0 card."});
    // Unlike the New Game entry in the pass notice test, which leaves 000001, changing a level
    // counts no loss for the game it ends.
    EXPECT_EQ(plainCounts(), "000000");
    EXPECT_EQ(state().firstDealDone, 1);
    // After the fresh deal a computer slot shows its cover exactly when its card is in hand, so no
    // dealt card lies open and no undealt slot shows a cover.
    for (int slot = kComputerSlots.first; slot <= kComputerSlots.last; ++slot)
        EXPECT_EQ(state().cards[slot].coverShown, state().cards[slot].inHand()) << slot;

    controller.menu(MenuCommand::ComputerLevel1);
    EXPECT_EQ(storage.settings, "2/1/99\r\n");
    EXPECT_EQ(model().computerLevel, 1);
}

TEST_F(TableTest, levelThatCannotBeWrittenStillAppliesForThisRun)
{
    controller.start();
    // Writing is blocked only after start(), so the file already holds 1/1/99 and any later change
    // to it would show up.
    storage.writable = false;
    controller.menu(MenuCommand::ComputerLevel2);
    EXPECT_EQ(model().computerLevel, 2);
    // The new game must keep level 2 from memory; taking the levels from the unchanged file again
    // would bring back 1.
    controller.menu(MenuCommand::NewGame);
    EXPECT_EQ(model().computerLevel, 2);
    EXPECT_EQ(storage.settings, "1/1/99\r\n");
}

TEST_F(TableTest, statisticsWindowShowsTheCountsAndClearZeroesThem)
{
    controller.start();
    // The unscrambled text holds three digits of wins followed by three of losses, so 001002 is
    // one win and two losses. It is set after start() and must be picked up when the window opens.
    storage.results = ScrambleCode("001002") + "\r\n";
    controller.menu(MenuCommand::Statistics);
    // A reference, so the checks after the clear and the close see the current view without
    // fetching it again.
    const StatisticsView& view = model().statistics;
    EXPECT_TRUE(view.shown);
    EXPECT_FALSE(model().mainEnabled);
    EXPECT_EQ(view.wins, "1");
    EXPECT_EQ(view.loses, "2");
    // Percentages are cut, not rounded: 1 of 3 gives 33 and 2 of 3 gives 66, so the two need not
    // add up to 100.
    EXPECT_EQ(view.pwins, "33%");
    EXPECT_EQ(view.ploses, "66%");
    EXPECT_TRUE(controller.doubleClick(0).ignored);

    controller.clickStatsClear();
    EXPECT_EQ(view.wins, "0");
    // With no games counted the share is shown as 0%, so the total of zero must not be used as a
    // divisor.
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

// One order of events: which window closes first, how each is closed, and what the player tries
// afterwards. Four choices of two values make sixteen rows.
struct Interleaving {
    First first;
    ClosedBy statistics;
    ClosedBy notice;
    Then then;
};

// Builds the test name in closing order, not field order: {Notice, Frame, Button, Card} becomes
// NoticeOkThenStatsFrameThenCard. GoogleTest needs names that are unique within the suite and made
// of letters, digits or underscores, so each field has to show in the result.
std::string nameOf(const Interleaving& row)
{
    const std::string statistics = row.statistics == ClosedBy::Button ? "StatsOk" : "StatsFrame";
    const std::string notice = row.notice == ClosedBy::Button ? "NoticeOk" : "NoticeFrame";
    return (row.first == First::Statistics ? statistics + "Then" + notice : notice + "Then" + statistics)
        + (row.then == Then::NewGame ? "ThenNewGame" : "ThenCard");
}

// GoogleTest finds this overload by argument lookup and prints the readable name for a failing row
// in place of its raw bytes.
void PrintTo(const Interleaving& row, std::ostream* out)
{
    *out << nameOf(row);
}

class StatisticsOverPassNotice : public TableTest,
                                 public ::testing::WithParamInterface<Interleaving> {
protected:
    void SetUp() override { random.fallback = 0.75; }  // level 1 scans 14..27 upwards

    // The ASSERT macros need a void function, and a failure ends only this helper; the test body
    // carries on with its own checks.
    void closeStatistics(ClosedBy how)
    {
        ASSERT_FALSE((how == ClosedBy::Button ? controller.clickStatsOk() : controller.closeStats()).ignored);
    }
    void closeNotice(ClosedBy how)
    {
        ASSERT_FALSE((how == ClosedBy::Button ? controller.clickPassOk() : controller.closeInfo()).ignored);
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
    // Kept so that the New Game tried while one window is still open can be shown to record
    // nothing.
    const std::string countsBefore = plainCounts();
    ASSERT_FALSE(controller.doubleClick(0).ignored);
    // The order matters: the player's card hands the turn to the computer, and the statistics
    // window opens before the tick that makes the computer's move.
    ASSERT_FALSE(controller.menu(MenuCommand::Statistics).ignored);
    // This one tick plays the 4-6 and, as the player then has no fitting card, also opens the pass
    // notice.
    controller.tick();
    ASSERT_EQ(state().statusText, "You Pass!");
    ASSERT_TRUE(model().infoWindow.okShown);
    ASSERT_TRUE(model().statistics.shown);

    if (row.first == First::Statistics)
        closeStatistics(row.statistics);
    else
        closeNotice(row.notice);
    // With one window still open, each way into the main window is tried: a menu entry, a card and
    // closing it. None may act, quit the program or touch the counts.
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
    // The pass counts once, whether the notice was closed by its OK or by its frame, and the turn
    // goes back to the computer.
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
        // The computer plays its 6-5, leaving only the 3-3 in hand and a 5 open, which the
        // player's 5-2 in slot 2 fits.
        controller.tick();
        EXPECT_EQ(state().cardsLeft.computer, 1);
        ASSERT_FALSE(controller.doubleClick(2).ignored);
        EXPECT_EQ(state().cards[2].cardState, kOnTable);
        EXPECT_EQ(state().cardsLeft.player, 1);
        EXPECT_EQ(state().statusText, "Computer's Turn");
        // Still 1: playing on after the notice must not count the same pass again.
        EXPECT_EQ(state().passCount.player, 1);
    }
}

// Written out in full, all sixteen combinations. The two middle columns stay statistics, then
// notice, even in rows where the notice closes first.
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
    // Neither of the player's cards has a 0, so the pass check called directly below opens the
    // notice without any timer tick.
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

// A start after a settings write that failed keeps the levels chosen for the run, and still
// writes a results file that has gone missing afresh.
TEST_F(TableTest, startAfterAFailedSettingsWriteStillChecksTheResultsFile)
{
    controller.start();
    storage.writable = false;
    controller.menu(MenuCommand::ComputerLevel2);
    // Writing works again before the results file is removed, so the new game is able to create
    // it. The settings file must still keep its old 1/1/99, as a new game does not save the
    // levels.
    storage.writable = true;
    storage.results.reset();
    controller.menu(MenuCommand::NewGame);
    EXPECT_EQ(storage.results, ScrambleCode("000000") + "\r\n");
    EXPECT_EQ(model().computerLevel, 2);
    EXPECT_EQ(storage.settings, "1/1/99\r\n");
}

TEST_F(TableTest, screenPanelRescalesAtOnceAndItsOkSavesTheSetting)
{
    controller.start();
    EXPECT_TRUE(controller.scroll(80).ignored);  // the scroll bar is hidden
    controller.menu(MenuCommand::Screen);
    EXPECT_TRUE(model().screenPanelOpen);
    EXPECT_FALSE(model().menus.how);
    EXPECT_FALSE(model().bannerInFront);

    // Each scroll changes the scale straight away, before OK. The neighbouring values 98 and 99
    // give about 0.950 and 0.96, so a single step must already show.
    controller.scroll(98);
    EXPECT_DOUBLE_EQ(model().scaleFactor, 98 / 99.0 * 0.96);
    controller.scroll(99);
    EXPECT_DOUBLE_EQ(model().scaleFactor, 0.96);
    controller.scroll(85);
    controller.clickScreenOk();
    EXPECT_FALSE(model().screenPanelOpen);
    EXPECT_TRUE(model().menus.how);
    // Only the last position, 85, reaches the file; the levels in front of it stay as they were.
    EXPECT_EQ(storage.settings, "1/1/85\r\n");
}

TEST_F(TableTest, discardActionClosesAnOpenScreenPanelFirst)
{
    arrange({{0, 4}, {5, 5}}, {{4, 6}}, 0, 0);
    // This entry opens the panel as well; otherwise the scroll would be ignored and 90 could not
    // end up in the file.
    controller.menu(MenuCommand::HelpScreen);
    controller.scroll(90);
    state().keyboardSlot = 0;
    // Enter discards the card in the keyboard slot. The panel has to close on the way and save its
    // 90 just as its OK would, and the card must still be played.
    controller.keyPress(kKeyEnter);
    EXPECT_FALSE(model().screenPanelOpen);
    EXPECT_EQ(storage.settings, "1/1/90\r\n");
    EXPECT_EQ(state().cards[0].cardState, kOnTable);
}

TEST_F(TableTest, aboutTurnsTheOpenTipsWindowIntoTheAboutBoxInPlace)
{
    controller.start();
    controller.menu(MenuCommand::About);
    InfoWindowView& window = model().infoWindow;
    EXPECT_EQ(window.place, (TwipPoint{45, 330}));
    EXPECT_EQ(window.title, "About this program");
    EXPECT_EQ(window.heading, "Credit line");
    EXPECT_FALSE(window.bodyShown);

    controller.menu(MenuCommand::Tips);
    controller.menu(MenuCommand::About);
    // About keeps the place of the window it finds open, here 0, 0, and does not move it to the
    // 45, 330 of a newly made one. The body text must be hidden again, though.
    EXPECT_EQ(window.place, (TwipPoint{0, 0}));
    EXPECT_FALSE(window.bodyShown);
    EXPECT_EQ(window.mode, InfoMode::About);

    controller.closeInfo();
    EXPECT_FALSE(window.shown);
    controller.menu(MenuCommand::About);
    EXPECT_EQ(window.place, (TwipPoint{45, 330}));  // made afresh after a close
}

TEST_F(TableTest, homePageOpensWithoutShowingTheWindow)
{
    controller.start();
    controller.menu(MenuCommand::Homepage);
    EXPECT_EQ(host.urls, std::vector<std::string>{"https://tilvora.org/"});
    EXPECT_FALSE(model().infoWindow.shown);
    // The link works only while the window is shown, so this click opens nothing; the one after
    // About brings the list to two addresses.
    EXPECT_TRUE(controller.clickLink().ignored);
    controller.menu(MenuCommand::About);
    controller.clickLink();
    EXPECT_EQ(host.urls.size(), 2u);
}

TEST(HomePage, onlyWebAddressesAreOpened)
{
    // Two addresses with other schemes and a web scheme with nothing after it are among those that
    // must not reach the host.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "http://", ""}) {
        // The objects are built by hand for each address, because the address goes in through the
        // controller's constructor, and a new host keeps one case's list apart from the next.
        testing::RecordingHost host;
        testing::MemoryStorage storage;
        SeededRandom random(1);
        Controller controller(host, storage, random, ScreenMetrics{}, AppInfo{address, ""});
        controller.start();
        controller.menu(MenuCommand::Homepage);
        EXPECT_TRUE(host.urls.empty()) << address;
    }
}

}  // namespace
}  // namespace tilvora
