#pragma once

// One line of tilvora-cli's input, read into a command.

#include "engine/controller.h"

#include <string>
#include <string_view>
#include <variant>

namespace tilvora::cli {

enum class Button {
    Right,       // "Right/Top"
    Left,        // "Left/Bottom"
    Cancel,      // "Cancel"
    PassOk,      // the pass notice's "OK"
    Next,        // "NEXT >" clicked with the mouse
    PressNext,   // "NEXT >" pressed with the keyboard
    Stop,        // the tutorial's "Stop"
    ScreenOk,    // the screen option panel's "OK"
    StatsOk,     // the statistics window's "OK"
    StatsClear,  // its "Clear"
    Link,        // the information window's home page link
};

enum class Window { Main, Info, Stats };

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

using Command = std::variant<DoubleClick, KeyPress, Click, Menu, Close, Scroll, Tick, PrintState,
                             PrintTable>;

// A blank line or a comment.
struct Skip {};

// A line that is not a command, and why.
struct ParseError { std::string reason; };

using ParsedLine = std::variant<Skip, Command, ParseError>;

// The most ticks one `tick N` may ask for.
inline constexpr int kMaxTicks = 1000000;

// Reads one input line (without its line end; a trailing CR is dropped too).
ParsedLine parseLine(std::string_view line);

}  // namespace tilvora::cli
