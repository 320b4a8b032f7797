#pragma once

// One line of tilvora-cli's input, read into a command.

#include "engine/controller.h"
#include "options/gnu_options.h"

#include <string>
#include <string_view>
#include <variant>

namespace tilvora::cli {

enum class Button {
    Right,       // kanan, the end-0 button of the Gaple choice
    Left,        // kiri, its end-1 button
    Cancel,      // canc, its cancel button
    PassOk,      // ctrcom, the pass notice's OK
    Next,        // cmdHow, the tutorial's NEXT, clicked with the mouse
    PressNext,   // cmdHow pressed with the keyboard
    Stop,        // cmdCL, the tutorial's stop button
    ScreenOk,    // cmdscreen, the screen option panel's OK
    StatsOk,     // tutuprec, the statistics window's OK
    StatsClear,  // hapusrec, its clear button
    Link,        // the information window's home page link
};

enum class Window { Main, Info, Stats, Review };

struct DoubleClick {
    int slot;
    bool operator==(const DoubleClick&) const = default;
};
struct KeyPress {
    int key;  // the character code
    bool operator==(const KeyPress&) const = default;
};
struct Click {
    Button button;
    bool operator==(const Click&) const = default;
};
struct Menu {
    MenuCommand command;
    bool operator==(const Menu&) const = default;
};
struct Close {
    Window window;
    bool operator==(const Close&) const = default;
};
struct Scroll {
    int value;
    bool operator==(const Scroll&) const = default;
};
struct Tick {
    int count;
    bool operator==(const Tick&) const = default;
};
struct PrintState {
    bool operator==(const PrintState&) const = default;
};
struct PrintTable {
    bool operator==(const PrintTable&) const = default;
};

using Command =
    std::variant<DoubleClick, KeyPress, Click, Menu, Close, Scroll, Tick, PrintState, PrintTable>;

// A blank line or a comment.
struct Skip {};

// A line that is not a command, and why.
struct ParseError {
    std::string reason;
};

using ParsedLine = std::variant<Skip, Command, ParseError>;

// The most ticks one `tick N` may ask for.
inline constexpr int kMaxTicks = 1000000;

// Input quoted for an answer, as the command line's errors quote theirs.
using options::kMaxQuoted;
using options::quoteInput;

// Reads one input line (without its line end; a trailing CR is dropped too).
ParsedLine parseLine(std::string_view line);

}  // namespace tilvora::cli
