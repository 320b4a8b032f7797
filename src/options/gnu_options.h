#pragma once

// A command line read as GNU programs read theirs, through getopt_long: long options as
// "--name value" or "--name=value" (or any unique abbreviation of the name), one-letter
// options as "-h", "--" to end the options. The programs here take no other arguments, so
// every argument that is not an option is refused. Every refusal is worded here, so that
// the programs that share this parser answer alike.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilvora::options {

// Why a command line is bad, for the user: one short sentence without a line break.
using Reason = std::string;

struct Option {
    std::string name;  // the long name, without the leading "--"
    char letter = 0;   // the one-letter form ('h' for "-h"), or 0 for none
    // What the value must be ("an unsigned integer"), for the reason when take refuses it;
    // empty for an option that takes no value. A value comes as "--name VALUE" or
    // "--name=VALUE".
    std::string needs;
    bool once = true;  // given twice is refused
    // Called each time the option is given, in order, with its value ("" for an option
    // without one); false refuses the value.
    std::function<bool(const std::string& value)> take;

    bool takesValue() const { return !needs.empty(); }
};

// Reads the arguments after the program name against the table: each option given is handed
// to its take, in the order given; the first fault ends the reading. The reason, or nothing
// when the whole command line is good. A refused value reads "--seed needs an unsigned
// integer, not '1.5'". Not for two threads at once: getopt_long keeps its state in the C
// library's globals.
std::optional<Reason> parse(const std::vector<Option>& table, const std::vector<std::string>& args);

// The reason for an option that must be given: "--games is required".
Reason required(std::string_view option);

// The one line, with its line break, that a program prints on standard error for a bad
// command line: its usage line, then the reason in brackets.
std::string usageError(std::string_view usage, std::string_view reason);

// At most this many bytes of outside text are echoed back.
inline constexpr std::size_t kMaxQuoted = 80;

// Outside text quoted for an answer: its first kMaxQuoted bytes in single quotes, "..." after
// them when there were more, and every byte that is not printable ASCII, the backslash too, as
// \xNN (two lower-case hex digits).
std::string quoteInput(std::string_view text);

}  // namespace tilvora::options
