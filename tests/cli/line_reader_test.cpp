// Reading tilvora-cli's input into lines, with a bound on each line.

#include "cli/line_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace tilvora::cli {
namespace {

using namespace std::string_literals;

struct Split {
    const char* name;
    std::string input;
    std::size_t limit;
    std::vector<InputLine> lines;
};

std::vector<InputLine> readAll(std::istream& in, std::size_t limit)
{
    LineReader reader(in, limit);
    std::vector<InputLine> lines;
    while (std::optional<InputLine> line = reader.next())
        lines.push_back(*line);
    return lines;
}

// Lines end at a line feed only; every other byte is kept; a line over the limit keeps its
// first bytes and is marked, and the next line starts after its line feed.
TEST(LineReader, splitsAtLineFeedsAndMarksLinesOverTheLimit)
{
    const std::vector<Split> cases = {
        {"empty input", "", 8, {}},
        {"one line", "state\n", 8, {{"state", false}}},
        {"last line without a line feed", "state\nshow", 8, {{"state", false}, {"show", false}}},
        {"blank lines", "\n\n", 8, {{"", false}, {"", false}}},
        {"CR and NUL kept", "a\0b\r\n"s, 8, {{"a\0b\r"s, false}}},
        {"binary bytes kept", "\xff\x01\x7f\x1b[2J\n", 8, {{"\xff\x01\x7f\x1b[2J", false}}},
        {"exactly the limit", "12345678\nx\n", 8, {{"12345678", false}, {"x", false}}},
        {"one byte over", "123456789\nx\n", 8, {{"12345678", true}, {"x", false}}},
        {"over the limit at the end", "123456789", 8, {{"12345678", true}}},
        {"two long lines in a row",
         std::string(20, 'a') + "\n" + std::string(9, 'b') + "\nok\n",
         8,
         {{"aaaaaaaa", true}, {"bbbbbbbb", true}, {"ok", false}}},
        {"longer than a chunk",
         std::string(10000, 'c') + "\n",
         9000,
         {{std::string(9000, 'c'), true}}},
        {"long within the limit",
         std::string(10000, 'd') + "\n",
         20000,
         {{std::string(10000, 'd'), false}}},
    };
    for (const Split& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.input);
        const std::vector<InputLine> lines = readAll(in, c.limit);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lines[i].text, c.lines[i].text);
            EXPECT_EQ(lines[i].tooLong, c.lines[i].tooLong);
        }
    }
}

// Makes `size` bytes of 'x', then the tail, without holding them: the stream keeps no copy.
class EndlessLine final : public std::streambuf {
public:
    EndlessLine(std::size_t size, std::string tail) : m_left(size), m_tail(std::move(tail)) {}

    std::size_t handedOut = 0;

protected:
    int_type underflow() override
    {
        if (m_left > 0) {
            const std::size_t n = std::min(m_left, sizeof m_chunk);
            std::fill_n(m_chunk, n, 'x');
            m_left -= n;
            handedOut += n;
            setg(m_chunk, m_chunk, m_chunk + n);
            return traits_type::to_int_type(m_chunk[0]);
        }
        if (!m_tailGiven && !m_tail.empty()) {
            m_tailGiven = true;
            setg(m_tail.data(), m_tail.data(), m_tail.data() + m_tail.size());
            return traits_type::to_int_type(m_tail[0]);
        }
        return traits_type::eof();
    }

private:
    std::size_t m_left;
    std::string m_tail;
    bool m_tailGiven = false;
    char m_chunk[65536];
};

// A line of 256 MiB with the default limit of 64 KiB is read to its end but only its first
// 64 KiB are kept; the line after it is read as usual.
TEST(LineReader, hugeLineIsDroppedWithoutBeingHeld)
{
    const std::size_t huge = 256u << 20;
    EndlessLine source(huge, "\nstate\n");
    std::istream in(&source);
    LineReader reader(in);

    const std::optional<InputLine> first = reader.next();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->tooLong);
    EXPECT_EQ(first->text.size(), kMaxLineLength);
    EXPECT_LE(first->text.capacity(), 2 * kMaxLineLength);
    EXPECT_EQ(source.handedOut, huge);

    const std::optional<InputLine> second = reader.next();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text, "state");
    EXPECT_FALSE(second->tooLong);
    EXPECT_FALSE(reader.next());
}

// The reader takes nothing past a line's feed, so a caller that answers each line before it
// sends the next one is never kept waiting.
TEST(LineReader, readsNothingPastTheLineFeed)
{
    std::istringstream in("menu stats\nstill here\n");
    LineReader reader(in);
    ASSERT_EQ(reader.next()->text, "menu stats");
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest, "still here");
}

}  // namespace
}  // namespace tilvora::cli
