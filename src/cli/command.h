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

struct DoubleClick { int slot; };
struct KeyPress { int key; };
struct Click { Button button; };
struct Menu { MenuCommand command; };
struct Close { Window window; };
struct Scroll { int value; };
struct Tick { int count; };
struct PrintState {};
struct PrintTable {};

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
