#include "storage/settings.h"

#include "storage/memory_storage.h"
#include "storage/results.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tilvora {

// Found by argument-dependent lookup, so it lives beside the type.
void PrintTo(const Settings& settings, std::ostream* out)
{
    *out << levelNumber(settings.playerLevel) << "/" << levelNumber(settings.computerLevel) << "/"
         << settings.screenSetting;
}

namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

// Settings written as the file writes them: each level as its number.
Settings settingsOf(int playerLevel, int computerLevel, int screenSetting)
{
    const ComputerLevel computer = computerLevel == 1   ? ComputerLevel::Level1
                                   : computerLevel == 3 ? ComputerLevel::Level3
                                                        : ComputerLevel::Level2;
    return {playerLevel == 1 ? PlayerLevel::Level1 : PlayerLevel::Level2, computer, screenSetting};
}

// Loading applies a good file and leaves it alone; anything else keeps the steps already
// applied, keeps the starting screen setting and rewrites the file with "1/1/99".
TEST(LoadSettingsTest, appliesTheFileOrFallsBack)
{
    struct Row {
        const char* name;
        std::optional<std::string> content;  // nothing: no file
        Settings expected;
        std::string fileAfter;
    };
    const std::string overLong = "1/2/85" + std::string(64 * 1024, 'x') + "\r\n";
    const std::string binary("\0\xff\x01\x02\x80\x7f\0\r\n", 9);
    const Row rows[] = {
        {"2/1/85", "2/1/85\r\n", settingsOf(2, 1, 85), "2/1/85\r\n"},
        {"1/2/7, screen out of range", "1/2/7\r\n", settingsOf(1, 2, 99), "1/1/99\r\n"},
        {"missing file", std::nullopt, settingsOf(1, 1, 99), "1/1/99\r\n"},
        {"empty file", "", settingsOf(1, 1, 99), "1/1/99\r\n"},
        {"truncated", "2/", settingsOf(2, 2, 99), "1/1/99\r\n"},
        {"over-long", overLong, settingsOf(1, 2, 85), overLong},
        {"three-digit screen field reads its first two", "2/2/999\r\n", settingsOf(2, 2, 99),
         "2/2/999\r\n"},
        {"binary bytes", binary, settingsOf(2, 2, 99), "1/1/99\r\n"},
        {"no line end", "1/1/70", settingsOf(1, 1, 70), "1/1/70"},
        {"other first character is level 2", "x/1/70\r\n", settingsOf(2, 1, 70), "x/1/70\r\n"},
        {"a digit other than 1 is level 2", "3/0/70\r\n", settingsOf(2, 2, 70), "3/0/70\r\n"},
        {"the computer's 3 is level 3", "1/3/70\r\n", settingsOf(1, 3, 70), "1/3/70\r\n"},
        {"the player's 3 is level 2", "3/3/70\r\n", settingsOf(2, 3, 70), "3/3/70\r\n"},
        {"the computer's 4 is level 2", "1/4/70\r\n", settingsOf(1, 2, 70), "1/4/70\r\n"},
        {"the computer's 9 is level 2", "2/9/70\r\n", settingsOf(2, 2, 70), "2/9/70\r\n"},
        {"screen 69", "2/1/69\r\n", settingsOf(2, 1, 99), "1/1/99\r\n"},
        {"screen 100 reads as 10", "1/1/100\r\n", settingsOf(1, 1, 99), "1/1/99\r\n"},
        {"blank before the screen digits", "1/2/ 85\r\n", settingsOf(1, 2, 99), "1/1/99\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder scratch;
        FileStorage storage(scratch.dataPaths());
        if (row.content)
            writeBytes(storage.paths().settingsFile, *row.content);

        EXPECT_EQ(LoadSettings(storage), row.expected);
        EXPECT_EQ(readBytes(storage.paths().settingsFile), row.fileAfter);
    }
}

// What a failing file did not reach keeps the starting state handed in, including the screen.
TEST(LoadSettingsTest, failureKeepsTheStartingValues)
{
    const Settings start = settingsOf(2, 2, 80);
    struct Row {
        std::optional<std::string> content;
        Settings expected;
    };
    const Row rows[] = {
        {std::nullopt, settingsOf(2, 2, 80)},
        {"", settingsOf(2, 2, 80)},
        {"1/1/7\r\n", settingsOf(1, 1, 80)},
        {"1/1/75\r\n", settingsOf(1, 1, 75)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.content.value_or("(missing)"));
        ScratchFolder scratch;
        FileStorage storage(scratch.dataPaths());
        if (row.content)
            writeBytes(storage.paths().settingsFile, *row.content);
        EXPECT_EQ(LoadSettings(storage, start), row.expected);
    }
}

// Loading first makes sure the results file exists; a bad settings file never touches a
// readable results file.
TEST(LoadSettingsTest, checksResultsFileAndLeavesAReadableOneAlone)
{
    {
        ScratchFolder scratch;
        FileStorage storage(scratch.dataPaths());
        LoadSettings(storage);
        EXPECT_EQ(readBytes(storage.paths().resultsFile), ScrambleCode("000000") + "\r\n");
    }
    for (const char* settings : {"1/2/7\r\n", "", "garbage"}) {
        SCOPED_TRACE(settings);
        ScratchFolder scratch;
        FileStorage storage(scratch.dataPaths());
        const std::string results = ScrambleCode("012003") + " notes\r\n";
        writeBytes(storage.paths().resultsFile, results);
        writeBytes(storage.paths().settingsFile, settings);
        LoadSettings(storage);
        EXPECT_EQ(readBytes(storage.paths().resultsFile), results);
    }
}

// Records the order of the calls on the port; its writes fail.
class RecordingStorage final : public MemoryStorage {
public:
    RecordingStorage() { writable = false; }

    std::vector<std::string> calls;

    std::optional<std::string> readSettings() override
    {
        calls.push_back("readSettings");
        return MemoryStorage::readSettings();
    }
    std::optional<std::string> readResults() override
    {
        calls.push_back("readResults");
        return MemoryStorage::readResults();
    }
    bool writeSettings(const std::string& content) override
    {
        calls.push_back("writeSettings " + content);
        return MemoryStorage::writeSettings(content);
    }
    bool writeResults(const std::string& content) override
    {
        calls.push_back("writeResults " + content);
        return MemoryStorage::writeResults(content);
    }
};

// The results file is looked at (and looked at again in the step that writes it afresh)
// before the settings file is read.
TEST(LoadSettingsTest, checksResultsFileBeforeReadingSettings)
{
    RecordingStorage storage;
    storage.settings = "2/1/85\r\n";
    EXPECT_EQ(LoadSettings(storage), settingsOf(2, 1, 85));
    const std::vector<std::string> expected = {"readResults", "readResults",
                                               "writeResults " + ScrambleCode("000000") + "\r\n",
                                               "readSettings"};
    EXPECT_EQ(storage.calls, expected);
}

// A settings path that can be neither read nor written still gives the starting values.
TEST(LoadSettingsTest, unusableSettingsPathGivesStartingValues)
{
    ScratchFolder scratch;
    FileStorage storage(scratch.dataPaths());
    fs::create_directory(storage.paths().settingsFile);
    writeBytes(storage.paths().settingsFile / "inside", "x");

    ::testing::internal::CaptureStderr();
    const Settings loaded = LoadSettings(storage);
    const std::string printed = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(loaded, Settings{});
    EXPECT_TRUE(fs::is_directory(storage.paths().settingsFile));
    EXPECT_NE(printed.find("rsq.sys"), std::string::npos) << printed;
}

// Saving writes the one line the next start reads back to the same values.
TEST(SaveSettingsTest, writesTheLineByteForByte)
{
    struct Row {
        Settings values;
        std::string bytes;
    };
    const Row rows[] = {
        {settingsOf(2, 2, 99), "2/2/99\r\n"}, {settingsOf(1, 2, 85), "1/2/85\r\n"},
        {settingsOf(2, 1, 70), "2/1/70\r\n"}, {settingsOf(1, 3, 99), "1/3/99\r\n"},
        {settingsOf(2, 3, 75), "2/3/75\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bytes);
        ScratchFolder scratch;
        FileStorage storage(scratch.dataPaths());
        writeBytes(storage.paths().settingsFile, "1/1/99\r\n");

        ASSERT_TRUE(SaveSettings(storage, row.values.playerLevel, row.values.computerLevel,
                                 row.values.screenSetting));
        EXPECT_EQ(readBytes(storage.paths().settingsFile), row.bytes);
        EXPECT_EQ(LoadSettings(storage), row.values);
    }
}

// A save that cannot be written says so.
TEST(SaveSettingsTest, reportsAFailedWrite)
{
    ScratchFolder scratch;
    FileStorage storage(scratch.dataPaths());
    fs::create_directory(storage.paths().settingsFile);
    writeBytes(storage.paths().settingsFile / "inside", "x");

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveSettings(storage, PlayerLevel::Level2, ComputerLevel::Level2, 99));
    ::testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace tilvora
