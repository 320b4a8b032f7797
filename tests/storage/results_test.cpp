#include "storage/results.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace tilvora {

// Found by argument-dependent lookup, so it lives beside the type.
void PrintTo(const Statistics& s, std::ostream* out)
{
    *out << s.wins << " " << s.loses << " " << s.pwins << " " << s.ploses;
}

namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

std::string allDigitsOfLength(std::size_t length, unsigned long long index)
{
    std::string text(length, '0');
    for (std::size_t i = length; i-- > 0; index /= 10)
        text[i] = static_cast<char>('0' + index % 10);
    return text;
}

// Every plain text of 0..20 digits comes back from its scrambled form, which has two
// digit characters per plain digit.
TEST(ScrambleCodeTest, roundTripsEveryLength)
{
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> digit(0, 9);
    for (std::size_t length = 0; length <= 20; ++length) {
        std::vector<std::string> plains;
        if (length <= 5) {
            unsigned long long count = 1;
            for (std::size_t i = 0; i < length; ++i)
                count *= 10;
            for (unsigned long long i = 0; i < count; ++i)
                plains.push_back(allDigitsOfLength(length, i));
        } else {
            for (int sample = 0; sample < 2000; ++sample) {
                std::string plain;
                for (std::size_t i = 0; i < length; ++i)
                    plain += static_cast<char>('0' + digit(generator));
                plains.push_back(plain);
            }
        }
        for (const std::string& plain : plains) {
            const std::string code = ScrambleCode(plain);
            ASSERT_EQ(code.size(), 2 * plain.size()) << plain;
            ASSERT_EQ(code.find_first_not_of("0123456789"), std::string::npos) << plain;
            ASSERT_EQ(UnscrambleCode(code), plain) << plain << " -> " << code;
        }
    }
}

// The ten codes of one table, read off by scrambling each digit at that table's position.
std::vector<std::string> codesOfTable(std::size_t table)
{
    std::vector<std::string> codes;
    for (char digit = '0'; digit <= '9'; ++digit)
        codes.push_back(ScrambleCode(std::string(table, '0') + digit).substr(2 * table, 2));
    return codes;
}

// Each table gives the ten digits ten different codes from 10 to 99, so no two codes are
// the same number; the tables scramble differently from each other.
TEST(ScrambleCodeTest, eachTableHasTenDistinctTwoDigitCodes)
{
    std::set<std::vector<std::string>> tables;
    for (std::size_t table = 0; table < 4; ++table) {
        SCOPED_TRACE(table + 1);
        const std::vector<std::string> codes = codesOfTable(table);
        std::set<int> values;
        for (const std::string& code : codes) {
            const int value = std::stoi(code);
            EXPECT_GE(value, 10) << code;
            values.insert(value);
        }
        EXPECT_EQ(values.size(), 10u);
        tables.insert(codes);
        // The table comes round again at position table + 5.
        EXPECT_EQ(codesOfTable(table + 4), codes);
    }
    EXPECT_EQ(tables.size(), 4u);
}

// Unscrambling gives a digit exactly for the codes of the pair's own table; any other pair
// gives nothing and the pairs after it still use their own tables.
TEST(UnscrambleCodeTest, pairsThatAreNoCodeGiveNothing)
{
    std::vector<std::string> pairs;
    for (int value = 0; value < 100; ++value)
        pairs.push_back(allDigitsOfLength(2, static_cast<unsigned long long>(value)));
    for (const std::string& odd : {std::string(" 7"), std::string("7 "), std::string("\r\n"),
                                   std::string("ab"), std::string("4x"), std::string("+5"),
                                   std::string("\0"
                                               "1",
                                               2)})
        pairs.push_back(odd);

    for (std::size_t table = 0; table < 4; ++table) {
        SCOPED_TRACE(table + 1);
        const std::vector<std::string> codes = codesOfTable(table);
        const std::string prefix = ScrambleCode(std::string(table, '3'));
        const std::string after = "9876";
        const std::string suffix =
            ScrambleCode(std::string(table + 1, '0') + after).substr(2 * (table + 1));
        for (const std::string& pair : pairs) {
            std::string expected = std::string(table, '3');
            for (std::size_t digit = 0; digit < codes.size(); ++digit) {
                if (codes[digit] == pair)
                    expected += static_cast<char>('0' + digit);
            }
            expected += after;
            EXPECT_EQ(UnscrambleCode(prefix + pair + suffix), expected) << "pair " << pair;
        }
    }
}

// A last character without its partner is ignored.
TEST(UnscrambleCodeTest, ignoresAnOddLastCharacter)
{
    const std::string code = ScrambleCode("4711");
    EXPECT_EQ(UnscrambleCode(code + "5"), "4711");
    EXPECT_EQ(UnscrambleCode(code.substr(0, 7)), "471");
}

// PadZeros fills to the width, and gives nothing for an empty or a too long text.
TEST(PadZerosTest, padsOrGivesNothing)
{
    struct Row {
        std::string text;
        std::size_t width;
        std::string padded;
    };
    const Row rows[] = {
        {"7", 3, "007"}, {"123", 3, "123"},   {"1000", 3, ""}, {"", 3, ""},
        {"0", 1, "0"},   {"12", 6, "000012"}, {"5", 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text + " to " + std::to_string(row.width));
        EXPECT_EQ(PadZeros(row.text, row.width), row.padded);
    }
}

// The stored form of a plain counts field with its tail.
std::string resultsFile(const std::string& plain, const std::string& tail = "")
{
    return ScrambleCode(plain) + tail + "\r\n";
}

// The counts field with the pair at `index` (from 0) replaced by one that is no code.
std::string withBadPair(std::string code, std::size_t index)
{
    code.replace(2 * index, 2, "00");
    return code;
}

constexpr RecordMode kAllModes[] = {RecordMode::ClearCounts, RecordMode::CountWin,
                                    RecordMode::CountLoss};

const char* modeName(RecordMode mode)
{
    switch (mode) {
    case RecordMode::CountWin:
        return "a win";
    case RecordMode::CountLoss:
        return "a loss";
    case RecordMode::ClearCounts:
        break;
    }
    return "clearing";
}

class ResultsFileTest : public ::testing::Test {
protected:
    ScratchFolder m_scratch;
    FileStorage m_storage{m_scratch.dataPaths()};
    std::vector<MessageId> m_messages;

    void store(const std::string& content) { writeBytes(m_storage.paths().resultsFile, content); }
    std::optional<std::string> stored() const { return readBytes(m_storage.paths().resultsFile); }
    void record(RecordMode mode)
    {
        RecordResult(m_storage, mode, [this](MessageId message) { m_messages.push_back(message); });
    }
};

// The scrambled zero counts are a fixed string: results files written before must keep
// reading back, so the code tables may never change.
TEST_F(ResultsFileTest, checkResultsFileWritesScrambledZerosWhenMissing)
{
    CheckResultsFile(m_storage);
    EXPECT_EQ(stored(), "473884234738\r\n");
    EXPECT_EQ(UnscrambleCode("473884234738"), "000000");
}

// A file that can be read is never rewritten by the check, whatever it holds.
TEST(CheckResultsFileTest, leavesAReadableFileAlone)
{
    for (const std::string& content : {std::string(), std::string("garbage"),
                                       resultsFile("012003", " tail"), std::string("\0\xff", 2)}) {
        SCOPED_TRACE(content);
        ScratchFolder scratch;
        FileStorage storage(scratch.dataPaths());
        writeBytes(storage.paths().resultsFile, content);
        CheckResultsFile(storage);
        EXPECT_EQ(readBytes(storage.paths().resultsFile), content);
    }
}

// Each mode changes its own count on 012003 and keeps the tail in place.
TEST_F(ResultsFileTest, recordResultChangesTheCountOfItsMode)
{
    struct Row {
        RecordMode mode;
        const char* after;
    };
    const Row rows[] = {{RecordMode::CountWin, "013003"},
                        {RecordMode::CountLoss, "012004"},
                        {RecordMode::ClearCounts, "000000"}};
    for (const std::string tail : {"", " player notes 123"}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(modeName(row.mode)) + ", tail '" + tail + "'");
            store(resultsFile("012003", tail));
            record(row.mode);
            EXPECT_EQ(stored(), resultsFile(row.after, tail));
        }
    }
    EXPECT_TRUE(m_messages.empty());
}

// 998 games do not reset; 999 or more are zeroed, the message is shown once while the file
// still holds the old counts, and then the mode's own change is written.
TEST_F(ResultsFileTest, recordResultResetsAfter998Games)
{
    store(resultsFile("998000"));
    record(RecordMode::CountWin);
    EXPECT_EQ(stored(), resultsFile("999000"));
    EXPECT_TRUE(m_messages.empty());

    struct Row {
        const char* before;
        RecordMode mode;
        const char* after;
    };
    const Row rows[] = {
        {"999000", RecordMode::CountWin, "001000"},    {"999000", RecordMode::CountLoss, "000001"},
        {"999000", RecordMode::ClearCounts, "000000"}, {"500499", RecordMode::CountLoss, "000001"},
        {"998001", RecordMode::CountWin, "001000"},    {"999999", RecordMode::CountWin, "001000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.before) + " " + modeName(row.mode));
        store(resultsFile(row.before, "!"));
        std::vector<std::optional<std::string>> fileAtMessage;
        RecordResult(m_storage, row.mode, [&](MessageId message) {
            m_messages.push_back(message);
            fileAtMessage.push_back(stored());
        });
        ASSERT_EQ(m_messages, std::vector<MessageId>{MessageId::CountsReset});
        EXPECT_EQ(fileAtMessage.front(), resultsFile(row.before, "!"));
        EXPECT_EQ(stored(), resultsFile(row.after, "!"));
        m_messages.clear();
    }
}

// Totals up to 998 never reset.
TEST_F(ResultsFileTest, recordResultDoesNotResetUpTo998Games)
{
    for (const char* before : {"000998", "499499", "998000"}) {
        SCOPED_TRACE(before);
        store(resultsFile(before));
        record(RecordMode::ClearCounts);
        EXPECT_EQ(stored(), resultsFile("000000"));
    }
    EXPECT_TRUE(m_messages.empty());
}

// The characters after the counts survive a whole run of recordings in their place.
TEST_F(ResultsFileTest, tailStaysInPlaceOverManyRecordings)
{
    const std::string tail = "some notes\tand\xff bytes";
    store(resultsFile("000000", tail));
    for (const RecordMode mode :
         {RecordMode::CountWin, RecordMode::CountLoss, RecordMode::CountWin, RecordMode::CountWin})
        record(mode);
    EXPECT_EQ(stored(), resultsFile("003001", tail));
    record(RecordMode::ClearCounts);
    EXPECT_EQ(stored(), resultsFile("000000", tail));
}

// A results file that has vanished, or a folder in its place, records nothing and shows
// nothing.
TEST_F(ResultsFileTest, unreadableFileRecordsNothing)
{
    for (const RecordMode mode : kAllModes)
        record(mode);
    EXPECT_FALSE(fs::exists(m_storage.paths().resultsFile));

    fs::create_directory(m_storage.paths().resultsFile);
    writeBytes(m_storage.paths().resultsFile / "inside", resultsFile("999000"));
    for (const RecordMode mode : kAllModes)
        record(mode);
    EXPECT_TRUE(fs::is_directory(m_storage.paths().resultsFile));
    EXPECT_TRUE(m_messages.empty());
}

// A counts field that unscrambles short is read as the digits found for each count; what
// is written back is always a whole field that reads back to those counts.
TEST_F(ResultsFileTest, shortCountsAreTheDigitsFound)
{
    struct Row {
        const char* name;
        std::string content;
        Statistics shown;
        std::string afterWin;
    };
    const Row rows[] = {
        {"a wins digit lost",
         withBadPair(ScrambleCode("105003"), 1) + "\r\n",
         {"15", "3", "83%", "16%"},
         resultsFile("016003")},
        {"a losses digit lost",
         withBadPair(ScrambleCode("007102"), 4) + " t\r\n",
         {"7", "12", "36%", "63%"},
         resultsFile("008012", " t")},
        {"field cut short",
         ScrambleCode("0040") + "\r\n",
         {"4", "0", "100%", "0%"},
         resultsFile("005000")},
        {"no code at all", "garbage text\r\n", {"0", "0", "0%", "0%"}, resultsFile("001000")},
        {"empty file", "", {"0", "0", "0%", "0%"}, resultsFile("001000")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        store(row.content);
        EXPECT_EQ(readStatistics(m_storage), row.shown);
        record(RecordMode::CountWin);
        EXPECT_EQ(stored(), row.afterWin);
    }
}

// The statistics: counts without leading zeros and the shares with the fraction dropped.
TEST_F(ResultsFileTest, readStatisticsShowsCountsAndShares)
{
    struct Row {
        const char* plain;
        Statistics shown;
    };
    const Row rows[] = {
        {"000000", {"0", "0", "0%", "0%"}},     {"003001", {"3", "1", "75%", "25%"}},
        {"001002", {"1", "2", "33%", "66%"}},   {"999000", {"999", "0", "100%", "0%"}},
        {"012345", {"12", "345", "3%", "96%"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.plain);
        store(resultsFile(row.plain, " tail"));
        EXPECT_EQ(readStatistics(m_storage), row.shown);
    }
}

// "Clear" turns any counts into zeros, in the file and in what is shown.
TEST_F(ResultsFileTest, clearGivesZeroStatistics)
{
    store(resultsFile("007012", " tail"));
    record(RecordMode::ClearCounts);
    EXPECT_EQ(stored(), resultsFile("000000", " tail"));
    EXPECT_EQ(readStatistics(m_storage), (Statistics{"0", "0", "0%", "0%"}));
}

// Nothing to show when the file cannot be read.
TEST_F(ResultsFileTest, readStatisticsOfUnreadableFileIsNothing)
{
    EXPECT_EQ(readStatistics(m_storage), std::nullopt);
    fs::create_directory(m_storage.paths().resultsFile);
    EXPECT_EQ(readStatistics(m_storage), std::nullopt);
}

// The first game after a fresh start is counted in the file the check wrote.
TEST_F(ResultsFileTest, firstGameAfterCheckIsCounted)
{
    CheckResultsFile(m_storage);
    record(RecordMode::CountLoss);
    EXPECT_EQ(readStatistics(m_storage), (Statistics{"0", "1", "0%", "100%"}));
}

}  // namespace
}  // namespace tilvora
