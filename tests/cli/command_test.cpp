// Reading tilvora-cli's input lines into commands.

#include "cli/command.h"

#include <gtest/gtest.h>

#include <string>

namespace tilvora::cli {
namespace {

// Blank lines and comments are skipped, whatever spacing or line end they carry.
TEST(Command, blankLinesAndCommentsAreSkipped)
{
    // "#state" and "\t#dblclick 3\r" carry real commands, so they show that a # in first place
    // wins over what follows, with no blank needed after it. The lone "\r" is what a blank line
    // with a CR LF end leaves, since the line reader splits at the line feed and keeps the CR.
    for (const char* line : {"", " ", "\t \t", "\r", "#", "# a comment", "   # indented", "#state",
                             "\t#dblclick 3\r"}) {
        SCOPED_TRACE(line);
        // Skip is an outcome of its own beside Command and ParseError, so a blank line that came
        // back as an error would fail here.
        EXPECT_TRUE(std::holds_alternative<Skip>(parseLine(line)));
    }
}

// Comparing whole Commands lets one table cover events of different types: a row passes when both
// the kind of event and its value match.
struct GoodLine {
    const char* line;
    Command command;
};

// Every command of the protocol, with the argument forms it takes.
TEST(Command, everyCommandReadsToItsEvent)
{
    // Numeric arguments are tried at both ends of their range: 0 and 27, 70 and 99, 1 and
    // kMaxTicks. A bare "tick" counts as one. Named keys give their ASCII codes (13, 32, 27), and
    // a single printable character gives its own with the case kept, so p and P differ. "key #"
    // shows that # opens a comment at the start of a line, not in an argument. "click next" and
    // "press next" must stay two different buttons.
    const std::vector<GoodLine> cases = {
        {"dblclick 0", DoubleClick{0}},
        {"dblclick 27", DoubleClick{27}},
        {"dblclick 007", DoubleClick{7}},
        {"key enter", KeyPress{13}},
        {"key space", KeyPress{32}},
        {"key esc", KeyPress{27}},
        {"key p", KeyPress{'p'}},
        {"key P", KeyPress{'P'}},
        {"key 3", KeyPress{'3'}},
        {"key #", KeyPress{'#'}},
        {"key ~", KeyPress{'~'}},
        {"click right", Click{Button::Right}},
        {"click left", Click{Button::Left}},
        {"click cancel", Click{Button::Cancel}},
        {"click ok", Click{Button::PassOk}},
        {"click next", Click{Button::Next}},
        {"press next", Click{Button::PressNext}},
        {"click stop", Click{Button::Stop}},
        {"click screen-ok", Click{Button::ScreenOk}},
        {"click stats-ok", Click{Button::StatsOk}},
        {"click stats-clear", Click{Button::StatsClear}},
        {"click link", Click{Button::Link}},
        {"menu player1", Menu{MenuCommand::PlayerLevel1}},
        {"menu player2", Menu{MenuCommand::PlayerLevel2}},
        {"menu computer1", Menu{MenuCommand::ComputerLevel1}},
        {"menu computer2", Menu{MenuCommand::ComputerLevel2}},
        {"menu computer3", Menu{MenuCommand::ComputerLevel3}},
        {"menu bestmove", Menu{MenuCommand::BestMove}},
        {"menu review", Menu{MenuCommand::Review}},
        {"menu newgame", Menu{MenuCommand::NewGame}},
        {"menu stats", Menu{MenuCommand::Statistics}},
        {"menu exit", Menu{MenuCommand::Exit}},
        {"menu about", Menu{MenuCommand::About}},
        {"menu tips", Menu{MenuCommand::Tips}},
        {"menu homepage", Menu{MenuCommand::Homepage}},
        {"menu helpscreen", Menu{MenuCommand::HelpScreen}},
        {"menu screen", Menu{MenuCommand::Screen}},
        {"menu howto", Menu{MenuCommand::HowTo}},
        {"close main", Close{Window::Main}},
        {"close info", Close{Window::Info}},
        {"close stats", Close{Window::Stats}},
        {"close review", Close{Window::Review}},
        {"scroll 70", Scroll{70}},
        {"scroll 99", Scroll{99}},
        {"tick", Tick{1}},
        {"tick 1", Tick{1}},
        {"tick 25", Tick{25}},
        {"tick 1000000", Tick{kMaxTicks}},
        {"state", PrintState{}},
        {"show", PrintTable{}},
        {"  dblclick\t 5  ", DoubleClick{5}},
        {"state\r", PrintState{}},
    };
    for (const GoodLine& c : cases) {
        SCOPED_TRACE(c.line);
        // The result needs a name, because get_if takes its address and returns a pointer into it.
        const ParsedLine parsed = parseLine(c.line);
        const auto* command = std::get_if<Command>(&parsed);
        // The pointer is null for a Skip as well as for a ParseError; the reason is printed for
        // the latter, and an empty text tells that the line was skipped. It has to be an ASSERT,
        // as the comparison below dereferences the pointer.
        ASSERT_NE(command, nullptr)
            << (std::holds_alternative<ParseError>(parsed) ? std::get<ParseError>(parsed).reason
                                                           : "");
        EXPECT_EQ(*command, c.command);
    }
}

// A row gives a part of the reason, so wording around that part may change without touching this
// table. The exact text is held by the quoting test further down.
struct BadLine {
    const char* line;
    const char* reasonPart;  // what the reason must mention
};

// A line that is not a command is an error with a reason naming what is wrong.
TEST(Command, badLinesAreErrorsWithAReason)
{
    // Ranges are tried one step outside: 28, 69, 100, 0 and 1000001. The 20-digit slot does not
    // fit in 64 bits and must come out as a range error, not wrap to some valid slot. "scroll 8O"
    // ends in a letter O, so digits followed by something else are refused as a whole. Names are
    // case-sensitive, as "key Enter" and "click OK" show. "key \xc3\xa9" is one character in UTF-8
    // but two bytes, and so is no single key.
    const std::vector<BadLine> cases = {
        {"dance", "unknown command 'dance'"},
        {"DBLCLICK 3", "unknown command"},
        {"dblclick", "needs an argument"},
        {"dblclick 28", "0 to 27"},
        {"dblclick -1", "0 to 27"},
        {"dblclick +3", "0 to 27"},
        {"dblclick 3.0", "0 to 27"},
        {"dblclick x", "0 to 27"},
        {"dblclick 99999999999999999999", "0 to 27"},
        {"dblclick 3 4", "unexpected argument '4'"},
        {"key", "needs an argument"},
        {"key Enter", "unknown key 'Enter'"},
        {"key pp", "unknown key"},
        {"key \x01", "unknown key"},
        {"key \xc3\xa9", "unknown key"},
        {"key p q", "unexpected argument 'q'"},
        {"click", "needs an argument"},
        {"click up", "unknown button 'up'"},
        {"click OK", "unknown button"},
        {"click ok now", "unexpected argument"},
        {"press", "needs an argument"},
        {"press ok", "only next"},
        {"menu", "needs an argument"},
        {"menu quit", "unknown menu entry 'quit'"},
        {"menu stats now", "unexpected argument"},
        {"close", "needs an argument"},
        {"close door", "unknown window 'door'"},
        {"scroll", "needs an argument"},
        {"scroll 69", "70 to 99"},
        {"scroll 100", "70 to 99"},
        {"scroll 8O", "70 to 99"},
        {"tick 0", "1 to 1000000"},
        {"tick -2", "1 to 1000000"},
        {"tick 2.5", "1 to 1000000"},
        {"tick many", "1 to 1000000"},
        {"tick 1000001", "1 to 1000000"},
        {"tick 1 2", "unexpected argument '2'"},
        {"state now", "unexpected argument 'now'"},
        {"show all", "unexpected argument 'all'"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.line);
        const ParsedLine parsed = parseLine(c.line);
        const auto* error = std::get_if<ParseError>(&parsed);
        ASSERT_NE(error, nullptr);
        // find gives npos when the part is absent; the full reason is then printed to show what
        // was said instead.
        EXPECT_NE(error->reason.find(c.reasonPart), std::string::npos) << error->reason;
    }
}

// The line is a std::string, not a char pointer as in the tables above, because one row has a NUL
// in its middle and a C string would end there.
struct Quote {
    const char* name;
    std::string line;
    std::string reason;
};

// What an error quotes of the line is at most 80 bytes of it, "..." when there was more, and
// nothing but printable ASCII: every other byte, and the backslash, as \xNN.
TEST(Command, errorsQuoteTheLineShortAndPrintable)
{
    using namespace std::string_literals;
    // Used both as a command and as an argument: after "tick " the 80 bytes are counted from the
    // argument's own start, so the quote holds 80 z in both rows.
    const std::string long100(100, 'z');
    // The s suffix keeps the bytes after the NUL in the second row. A backslash is itself escaped,
    // so the typed text a\x41 is quoted as a\x5cx41 and cannot be mistaken for an escaped byte.
    // Exactly 80 bytes get no dots; with 100 the dots stand after the closing quote.
    const std::vector<Quote> cases = {
        {"control bytes", "dance\x01\x1b[2J", R"(unknown command 'dance\x01\x1b[2J')"},
        {"NUL and high bytes", "dblclick \xff\0\x80"s,
         R"(the slot must be a whole number from 0 to 27, not '\xff\x00\x80')"},
        {"a backslash", R"(menu a\x41)", R"(unknown menu entry 'a\x5cx41')"},
        {"a DEL", "click \x7f", R"(unknown button '\x7f')"},
        {"UTF-8", "close d\xc3\xb6r", R"(unknown window 'd\xc3\xb6r' (main, info or stats))"},
        {"exactly 80 bytes", std::string(80, 'y'),
         "unknown command '" + std::string(80, 'y') + "'"},
        {"100 bytes", long100, "unknown command '" + std::string(80, 'z') + "'..."},
        {"a long argument", "tick " + long100,
         "the tick count must be a whole number from 1 to 1000000, not '" + std::string(80, 'z')
             + "'..."},
        {"80 binary bytes", std::string(90, '\x02'),
         [] {
             // The limit counts bytes of the line, not characters of the quote: 80 of the 90 bytes
             // are quoted at four characters each, which makes 320, and the ten left over bring
             // the dots.
             std::string quote;
             for (int i = 0; i < 80; ++i)
                 quote += R"(\x02)";
             return "unknown command '" + quote + "'...";
         }()},
    };
    for (const Quote& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedLine parsed = parseLine(c.line);
        const auto* error = std::get_if<ParseError>(&parsed);
        ASSERT_NE(error, nullptr);
        // The whole reason is compared, so a raw byte, a missing dot or one byte too many fails
        // the row.
        EXPECT_EQ(error->reason, c.reason);
    }
}

}  // namespace
}  // namespace tilvora::cli
