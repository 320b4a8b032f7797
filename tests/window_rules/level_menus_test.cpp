// The level menus and the settings they write: read at each start, written at each level
// change.

#include "storage/results.h"
#include "support/table_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace tilvora {
namespace {

using testing::TableTest;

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
    storage.settings = row.file;
    controller.start();
    EXPECT_EQ(levelNumber(model().playerLevel), row.playerLevel);
    EXPECT_EQ(levelNumber(model().computerLevel), row.computerLevel);
    EXPECT_EQ(model().screenSetting, row.screenSetting);
    EXPECT_DOUBLE_EQ(model().scaleFactor, row.screenSetting / 99.0 * 0.96);
    EXPECT_EQ(storage.settings, row.fileAfter);
    EXPECT_TRUE(storage.results.has_value());  // the results file is made on the way
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartUpSettings,
    ::testing::Values(SettingsRow{"levelsAndScreen", "2/1/85\r\n", 2, 1, 85, "2/1/85\r\n"},
                      SettingsRow{"screenOutOfRange", "1/2/7\r\n", 1, 2, 99, "1/1/99\r\n"},
                      SettingsRow{"missingFile", std::nullopt, 1, 1, 99, "1/1/99\r\n"},
                      SettingsRow{"computerLevel3", "1/3/90\r\n", 1, 3, 90, "1/3/90\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableTest, levelEntryWritesTheFileAndDealsAfreshWithoutRecording)
{
    storage.settings = "1/2/99\r\n";
    controller.start();
    host.messages.clear();
    host.messageIds.clear();
    controller.menu(MenuCommand::PlayerLevel2);
    EXPECT_EQ(storage.settings, "2/2/99\r\n");
    EXPECT_EQ(model().playerLevel, PlayerLevel::Level2);
    EXPECT_EQ(model().computerLevel, ComputerLevel::Level2);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Starting with discarding 0-0 card."});
    EXPECT_EQ(plainCounts(), "000000");
    EXPECT_TRUE(state().firstDealDone);
    for (int slot = kComputerSlots.first; slot <= kComputerSlots.last; ++slot)
        EXPECT_EQ(state().cards[slot].coverShown, state().cards[slot].inHand()) << slot;

    controller.menu(MenuCommand::ComputerLevel1);
    EXPECT_EQ(storage.settings, "2/1/99\r\n");
    EXPECT_EQ(model().computerLevel, ComputerLevel::Level1);
}

TEST_F(TableTest, levelThatCannotBeWrittenStillAppliesForThisRun)
{
    controller.start();
    storage.writable = false;
    controller.menu(MenuCommand::ComputerLevel2);
    EXPECT_EQ(model().computerLevel, ComputerLevel::Level2);
    controller.menu(MenuCommand::NewGame);
    EXPECT_EQ(model().computerLevel, ComputerLevel::Level2);
    EXPECT_EQ(storage.settings, "1/1/99\r\n");
}

// A start after a settings write that failed keeps the levels chosen for the run, and still
// writes a results file that has gone missing afresh.
TEST_F(TableTest, startAfterAFailedSettingsWriteStillChecksTheResultsFile)
{
    controller.start();
    storage.writable = false;
    controller.menu(MenuCommand::ComputerLevel2);
    storage.writable = true;
    storage.results.reset();
    controller.menu(MenuCommand::NewGame);
    EXPECT_EQ(storage.results, ScrambleCode("000000") + "\r\n");
    EXPECT_EQ(model().computerLevel, ComputerLevel::Level2);
    EXPECT_EQ(storage.settings, "1/1/99\r\n");
}

}  // namespace
}  // namespace tilvora
