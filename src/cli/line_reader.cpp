#include "cli/line_reader.h"

#include <algorithm>
#include <streambuf>

namespace tilvora::cli {

LineReader::LineReader(std::istream& in, std::size_t maxLength) : m_in(in), m_maxLength(maxLength)
{
}

std::optional<InputLine> LineReader::next()
{
    std::streambuf* buffer = m_in.rdbuf();
    if (buffer == nullptr || !m_in.good())
        return std::nullopt;

    // Byte by byte from the stream buffer, which asks its source for more only when it is
    // empty, so an interactive caller gets each line's answer before sending the next one.
    InputLine line;
    char chunk[4096];
    std::size_t filled = 0;
    bool readSomething = false;
    const auto keepChunk = [&] {
        const std::size_t room = m_maxLength - std::min(m_maxLength, line.text.size());
        line.text.append(chunk, std::min(room, filled));
        if (filled > room)
            line.tooLong = true;
        filled = 0;
    };
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            m_in.setstate(std::ios::eofbit);
            if (!readSomething)
                return std::nullopt;
            keepChunk();
            return line;
        }
        readSomething = true;
        if (c == '\n') {
            keepChunk();
            return line;
        }
        chunk[filled++] = static_cast<char>(c);
        if (filled == sizeof chunk)
            keepChunk();
    }
}

}  // namespace tilvora::cli
