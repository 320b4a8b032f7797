/*
 * Turns one input line into a command, a skip or an error with its reason, keeping no state
 * between lines. The line is cut into words; the first picks a branch of parseWords, which checks
 * the number of arguments, converts the argument, if there is one, by digits or a table, and
 * returns at the first failure. The words are views into the caller's line, so it must outlive the
 * parse, while a reason is a string of its own.
 */
#include "cli/command.h"

#include "model/layout.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

namespace tilvora::cli {

namespace {

constexpr std::string_view kSpaces = " \t";

// Runs of spaces and tabs count as one separator, and no word in the result is empty, which lets
// the callers use front() without a check. A blank line gives an empty list.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> result;
    std::size_t at = line.find_first_not_of(kSpaces);
    while (at != std::string_view::npos) {
        const std::size_t end = line.find_first_of(kSpaces, at);
        // For "key a", at 0 and end 3 give "key", and the next word starts at 4. With no separator
        // left, npos as the length takes the rest of the line, and the search from npos below
        // finds nothing, which ends the loop.
        result.push_back(line.substr(at, end == std::string_view::npos ? end : end - at));
        at = line.find_first_not_of(kSpaces, end);
    }
    return result;
}

// Digits only: no sign, no spaces, no fraction.
std::optional<long long> digits(std::string_view text)
{
    // Eighteen digits fit a long long, so the value cannot overflow; leading zeros count towards
    // the length.
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes a minus sign and stops at the first character that is no digit, so "-0" is
    // refused by its sign and "12x" because the end is not reached.
    if (ec != std::errc{} || ptr != text.data() + text.size() || text.front() == '-')
        return std::nullopt;
    return value;
}

// Compares whole words with their case, so "OK" does not find "ok"; no match is nullopt, which the
// caller turns into an error or tries another way.
template <typename T, std::size_t N>
std::optional<T> lookUp(const std::array<std::pair<std::string_view, T>, N>& table,
                        std::string_view name)
{
    for (const auto& [word, value] : table) {
        if (word == name)
            return value;
    }
    return std::nullopt;
}

// The row count is part of the type and has to grow with the table. Button::PressNext is left out,
// as the verb press gives it.
constexpr std::array<std::pair<std::string_view, Button>, 10> kButtons{{
    {"right", Button::Right},
    {"left", Button::Left},
    {"cancel", Button::Cancel},
    {"ok", Button::PassOk},
    {"next", Button::Next},
    {"stop", Button::Stop},
    {"screen-ok", Button::ScreenOk},
    {"stats-ok", Button::StatsOk},
    {"stats-clear", Button::StatsClear},
    {"link", Button::Link},
}};

constexpr std::array<std::pair<std::string_view, MenuCommand>, 16> kMenus{{
    {"player1", MenuCommand::PlayerLevel1},
    {"player2", MenuCommand::PlayerLevel2},
    {"computer1", MenuCommand::ComputerLevel1},
    {"computer2", MenuCommand::ComputerLevel2},
    {"computer3", MenuCommand::ComputerLevel3},
    {"newgame", MenuCommand::NewGame},
    {"stats", MenuCommand::Statistics},
    {"exit", MenuCommand::Exit},
    {"about", MenuCommand::About},
    {"tips", MenuCommand::Tips},
    {"homepage", MenuCommand::Homepage},
    {"helpscreen", MenuCommand::HelpScreen},
    {"screen", MenuCommand::Screen},
    {"howto", MenuCommand::HowTo},
    {"bestmove", MenuCommand::BestMove},
    {"review", MenuCommand::Review},
}};

constexpr std::array<std::pair<std::string_view, Window>, 4> kWindows{{
    {"main", Window::Main},
    {"info", Window::Info},
    {"stats", Window::Stats},
    {"review", Window::Review},
}};

// The space needs a name, because as a separator it can never be a word itself.
constexpr std::array<std::pair<std::string_view, int>, 3> kNamedKeys{{
    {"enter", kKeyEnter},
    {"space", kKeySpace},
    {"esc", kKeyEsc},
}};

ParsedLine parseWords(const std::vector<std::string_view>& w)
{
    const std::string_view verb = w[0];
    // Counts the words after the verb: "tick 2 3" has two where one is the most, so w[2], the
    // first surplus word, is quoted.
    const auto wantArguments = [&](std::size_t least,
                                   std::size_t most) -> std::optional<ParseError> {
        if (w.size() - 1 < least)
            return ParseError{std::string(verb) + " needs an argument"};
        if (w.size() - 1 > most)
            return ParseError{std::string(verb) + ": unexpected argument "
                              + quoteInput(w[most + 1])};
        return std::nullopt;
    };

    if (verb == "dblclick") {
        if (auto bad = wantArguments(1, 1))
            return *bad;
        const auto slot = digits(w[1]);
        // digits never gives a negative number, so the upper bound is enough; it is tested before
        // the cast to int.
        if (!slot || *slot >= kSlotCount)
            return ParseError{"the slot must be a whole number from 0 to 27, not "
                              + quoteInput(w[1])};
        return Command{DoubleClick{static_cast<int>(*slot)}};
    }
    if (verb == "key") {
        if (auto bad = wantArguments(1, 1))
            return *bad;
        if (const auto named = lookUp(kNamedKeys, w[1]))
            return Command{KeyPress{*named}};
        // Unsigned, so that a byte above 0x7e is not negative where char is signed. "A" gives 0x41
        // and passes.
        const unsigned char c = static_cast<unsigned char>(w[1].front());
        if (w[1].size() != 1 || c < 0x21 || c > 0x7e)
            return ParseError{"unknown key " + quoteInput(w[1])
                              + " (enter, space, esc or one printable character)"};
        return Command{KeyPress{c}};
    }
    if (verb == "click") {
        if (auto bad = wantArguments(1, 1))
            return *bad;
        if (const auto button = lookUp(kButtons, w[1]))
            return Command{Click{*button}};
        return ParseError{"unknown button " + quoteInput(w[1])};
    }
    if (verb == "press") {
        if (auto bad = wantArguments(1, 1))
            return *bad;
        // The result is a Click as well, but with PressNext, where "click next" gives
        // Button::Next.
        if (w[1] == "next")
            return Command{Click{Button::PressNext}};
        return ParseError{"only next can be pressed, not " + quoteInput(w[1])};
    }
    if (verb == "menu") {
        if (auto bad = wantArguments(1, 1))
            return *bad;
        if (const auto entry = lookUp(kMenus, w[1]))
            return Command{Menu{*entry}};
        return ParseError{"unknown menu entry " + quoteInput(w[1])};
    }
    if (verb == "close") {
        if (auto bad = wantArguments(1, 1))
            return *bad;
        if (const auto window = lookUp(kWindows, w[1]))
            return Command{Close{*window}};
        return ParseError{"unknown window " + quoteInput(w[1]) + " (main, info or stats)"};
    }
    if (verb == "scroll") {
        if (auto bad = wantArguments(1, 1))
            return *bad;
        const auto value = digits(w[1]);
        if (!value || *value < layout::kScreenSettingMin || *value > layout::kScreenSettingMax)
            return ParseError{"the scroll value must be a whole number from "
                              + std::to_string(layout::kScreenSettingMin) + " to "
                              + std::to_string(layout::kScreenSettingMax) + ", not "
                              + quoteInput(w[1])};
        return Command{Scroll{static_cast<int>(*value)}};
    }
    if (verb == "tick") {
        if (auto bad = wantArguments(0, 1))
            return *bad;
        // A bare "tick" counts once, while "tick 0" is an error.
        if (w.size() == 1)
            return Command{Tick{1}};
        const auto count = digits(w[1]);
        if (!count || *count < 1 || *count > kMaxTicks)
            return ParseError{"the tick count must be a whole number from 1 to "
                              + std::to_string(kMaxTicks) + ", not " + quoteInput(w[1])};
        return Command{Tick{static_cast<int>(*count)}};
    }
    if (verb == "state") {
        if (auto bad = wantArguments(0, 0))
            return *bad;
        return Command{PrintState{}};
    }
    if (verb == "show") {
        if (auto bad = wantArguments(0, 0))
            return *bad;
        return Command{PrintTable{}};
    }
    return ParseError{"unknown command " + quoteInput(verb)};
}

}  // namespace

ParsedLine parseLine(std::string_view line)
{
    // The carriage return of a CR LF line end would otherwise stick to the last word, and
    // "state\r" would be an unknown command.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::vector<std::string_view> w = words(line);
    // Only the start of the first word makes a comment, so "key #" is still a key press.
    if (w.empty() || w.front().front() == '#')
        return Skip{};
    return parseWords(w);
}

}  // namespace tilvora::cli
