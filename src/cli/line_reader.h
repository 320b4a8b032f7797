#pragma once

// tilvora-cli's input, one line at a time, with a bound on what one line may hold.

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace tilvora::cli {

// The longest line taken as a command, in bytes before its line feed.
inline constexpr std::size_t kMaxLineLength = 64 * 1024;

struct InputLine {
    std::string text;  // without its line feed; at most the reader's limit
    // The line went on past the limit: text is its start, the rest was dropped.
    bool tooLong = false;
};

// Splits a stream into lines at '\n'. Every byte else, NUL included, is part of a line; a last
// line without a line feed still counts. A line over the limit is read on to its end and only
// its first `maxLength` bytes are kept, so no line is ever held in memory whole.
class LineReader {
public:
    explicit LineReader(std::istream& in, std::size_t maxLength = kMaxLineLength);

    // The next line, or nothing at the end of the input (or when it cannot be read).
    std::optional<InputLine> next();

private:
    std::istream& m_in;
    std::size_t m_maxLength;
};

}  // namespace tilvora::cli
