// tilvora-cli's line reader and command parser on any bytes. The first byte sets the line
// limit (1..256), so that lines over it are common. Every byte is accounted for by exactly
// one line; no line is kept past the limit; a command's values are in range; an error
// quotes at most 80 bytes of the line and shows nothing but printable ASCII.

#include "cli/command.h"
#include "cli/line_reader.h"
#include "require.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

using tilvora::fuzz::require;

namespace {

using namespace tilvora::cli;

bool printable(std::string_view text)
{
    for (const char c : text) {
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

// The longest reason: its fixed words and one quote of kMaxQuoted bytes at four characters
// each.
constexpr std::size_t kMaxReason = 120 + 4 * kMaxQuoted + 5;

void checkCommand(const Command& command)
{
    if (const auto* click = std::get_if<DoubleClick>(&command))
        require(click->slot >= 0 && click->slot < tilvora::kSlotCount, "a slot 0..27");
    if (const auto* key = std::get_if<KeyPress>(&command))
        require(key->key == tilvora::kKeyEnter || key->key == tilvora::kKeyEsc
                    || (key->key >= tilvora::kKeySpace && key->key <= 0x7e),
                "a named key or a printable character");
    if (const auto* scroll = std::get_if<Scroll>(&command))
        require(scroll->value >= 70 && scroll->value <= 99, "a scroll value 70..99");
    if (const auto* menu = std::get_if<Menu>(&command))
        require(menu->command >= tilvora::MenuCommand::PlayerLevel1
                    && menu->command <= tilvora::MenuCommand::Review,
                "a menu entry of the menus");
    if (const auto* close = std::get_if<Close>(&command))
        require(close->window >= Window::Main && close->window <= Window::Review,
                "a window that can be closed");
    if (const auto* tick = std::get_if<Tick>(&command))
        require(tick->count >= 1 && tick->count <= kMaxTicks, "a tick count 1..kMaxTicks");
}

void checkLine(std::string_view line)
{
    const ParsedLine parsed = parseLine(line);
    if (const auto* command = std::get_if<Command>(&parsed))
        checkCommand(*command);
    if (const auto* error = std::get_if<ParseError>(&parsed)) {
        require(!error->reason.empty(), "an error gives a reason");
        require(printable(error->reason), "an error shows only printable ASCII");
        require(error->reason.size() <= kMaxReason, "an error quotes at most 80 bytes");
    }
    const std::string shown = quoteInput(line);
    require(printable(shown) && shown.size() <= 4 * kMaxQuoted + 5,
            "a quote is short and printable");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t limit = 1 + data[0];
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::istringstream in(input);
    LineReader reader(in, limit);
    std::size_t at = 0;  // where the next line starts in the input
    while (const std::optional<InputLine> line = reader.next()) {
        require(at < input.size(), "no line after the end of the input");
        const std::size_t feed = input.find('\n', at);
        const std::size_t length = (feed == std::string::npos ? input.size() : feed) - at;
        if (line->tooLong) {
            require(length > limit && line->text == std::string_view(input).substr(at, limit),
                    "a line over the limit keeps exactly its first bytes");
        } else {
            require(length <= limit && line->text == std::string_view(input).substr(at, length),
                    "a line within the limit is read whole");
            checkLine(line->text);
        }
        at += length + 1;
    }
    require(at >= input.size(), "every byte of the input is read");

    // The real limit: the whole input as one line when it has no line feed.
    if (input.find('\n') == std::string::npos)
        checkLine(input);
    return 0;
}
