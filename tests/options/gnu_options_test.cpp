// The GNU command line that tilvora-cli, tilvora-sim and tilvora-drive share.

#include "options/gnu_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tilvora::options {
namespace {

// A program with one option of each kind; every take logs what it was handed, and --seed
// refuses anything but digits.
struct Program {
    // Log shared by the takes that table() hands out. Each entry is name=value in call order, so
    // an option without a value leaves a bare "trace=" or "help=".
    std::vector<std::string> taken;

    // The takes hold a pointer to this Program, so it must stay alive and in place while parse
    // runs. Each call builds a new table, but they all write to the same log.
    std::vector<Option> table()
    {
        // Builds a take that logs and accepts whatever it gets. The name is captured by value
        // because the returned function outlives this call's parameter.
        const auto log = [this](std::string name) {
            return [this, name](const std::string& value) {
                taken.push_back(name + "=" + value);
                return true;
            };
        };
        // The names overlap on purpose: "--s" fits three of them and is ambiguous, while "--se"
        // fits only seed. An empty third field marks an option that takes no value; otherwise its
        // words end up in the reason, as in "--seed needs an unsigned integer, not 'x'". The flag
        // after it refuses a second use, so steps and help, with false, may repeat.
        return {
            {"seed", 0, "an unsigned integer", true,
             [this](const std::string& value) {
                 // Logged before the check, so a refused value still shows up: "--seed 1.5" leaves
                 // "seed=1.5" in the log and also yields a reason.
                 taken.push_back("seed=" + value);
                 return !value.empty()
                        && value.find_first_not_of("0123456789") == std::string::npos;
             }},
            {"screen-height", 0, "a whole number", true, log("screen-height")},
            {"trace", 0, "", true, log("trace")},
            {"steps", 0, "a number", false, log("steps")},
            {"help", 'h', "", false, log("help")},
        };
    }
};

// One command line with the calls and the reason expected from it. The name becomes part of the
// test's name, so it must be unique and hold only characters that GoogleTest accepts there.
struct Case {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> taken;  // what the takes were handed, in order
    std::string reason;              // empty for a good command line
};

class GnuOptionsTest : public ::testing::TestWithParam<Case> {};

// Each form is read as GNU programs read it, and each fault gets its one wording.
TEST_P(GnuOptionsTest, readsEachFormAndWordsEachFault)
{
    const Case& c = GetParam();
    Program program;
    const std::optional<Reason> reason = parse(program.table(), c.args);
    // A successful parse returns nullopt, which is folded into the empty string so that good and
    // bad rows share one comparison.
    EXPECT_EQ(reason.value_or(""), c.reason);
    // Checked for bad command lines too, because takes run while the arguments are being read and
    // are not undone by a later fault: "-hx" logs "help=" before 'x' is refused. In the givenTwice
    // row the second value never reaches its take, so only "seed=1" remains.
    EXPECT_EQ(program.taken, c.taken);
}

// Rows that fail still list the takes that ran before the fault. A new option whose name starts
// with "s", "se" or "tr" would change the abbreviation rows.
INSTANTIATE_TEST_SUITE_P(
    Forms, GnuOptionsTest,
    ::testing::Values(
        Case{"nothing", {}, {}, ""},
        Case{"valueAsTheNextArgument", {"--seed", "3"}, {"seed=3"}, ""},
        Case{"valueAfterAnEqualsSign", {"--seed=3"}, {"seed=3"}, ""},
        Case{"emptyValueAfterAnEqualsSign", {"--screen-height="}, {"screen-height="}, ""},
        Case{"valueThatLooksLikeAnOption",
             {"--screen-height", "--seed"},
             {"screen-height=--seed"},
             ""},
        Case{"valueHoldingAnEqualsSign", {"--screen-height=a=b"}, {"screen-height=a=b"}, ""},
        Case{"uniqueAbbreviation", {"--se", "3", "--tr"}, {"seed=3", "trace="}, ""},
        Case{"letter", {"-h"}, {"help="}, ""},
        Case{"lettersTogether", {"-hh"}, {"help=", "help="}, ""},
        Case{
            "inTheOrderGiven", {"--trace", "--seed", "1", "-h"}, {"trace=", "seed=1", "help="}, ""},
        Case{"doubleDashEndsTheOptions", {"--seed", "3", "--"}, {"seed=3"}, ""},
        Case{"repeatableGivenTwice", {"--steps", "1", "--steps=2"}, {"steps=1", "steps=2"}, ""},
        Case{"unknownOption", {"--bogus"}, {}, "unknown option '--bogus'"},
        Case{"unknownOptionWithAValue", {"--bogus=3"}, {}, "unknown option '--bogus'"},
        Case{"unknownLetter", {"-s", "1"}, {}, "unknown option '-s'"},
        Case{"unknownLetterAmongKnownOnes", {"-hx"}, {"help="}, "unknown option '-x'"},
        Case{"singleDashLongName", {"-seed", "1"}, {}, "unknown option '-s'"},
        Case{"ambiguousAbbreviation",
             {"--s", "1"},
             {},
             "ambiguous option '--s': --seed, --screen-height or --steps"},
        Case{"missingValue", {"--seed"}, {}, "--seed needs a value"},
        Case{"missingValueAfterOthers",
             {"--trace", "--screen-height"},
             {"trace="},
             "--screen-height needs a value"},
        Case{"valueForAnOptionWithoutOne", {"--trace=1"}, {}, "--trace takes no value"},
        Case{"badNumber",
             {"--seed", "1.5"},
             {"seed=1.5"},
             "--seed needs an unsigned integer, not '1.5'"},
        Case{"badNumberAfterAnEqualsSign",
             {"--seed=x"},
             {"seed=x"},
             "--seed needs an unsigned integer, not 'x'"},
        Case{"givenTwice", {"--seed", "1", "--seed", "2"}, {"seed=1"}, "--seed given twice"},
        Case{"givenTwiceThroughAnAbbreviation",
             {"--trace", "--tra"},
             {"trace="},
             "--trace given twice"},
        Case{"argument", {"play"}, {}, "unexpected argument 'play'"},
        Case{"argumentAfterOptions",
             {"--seed", "1", "extra"},
             {"seed=1"},
             "unexpected argument 'extra'"},
        Case{"argumentAfterTheDoubleDash", {"--", "--seed"}, {}, "unexpected argument '--seed'"},
        Case{"singleDash", {"-"}, {}, "unexpected argument '-'"},
        Case{"emptyArgument", {""}, {}, "unexpected argument ''"},
        Case{"firstFaultWins",
             {"--seed", "x", "--bogus"},
             {"seed=x"},
             "--seed needs an unsigned integer, not 'x'"},
        Case{"rawBytesQuoted",
             {"--bo\x1b[2J\xff\\"},
             {},
             "unknown option '--bo\\x1b[2J\\xff\\x5c'"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Outside text comes back short and printable: at most kMaxQuoted bytes, then "...".
TEST(QuoteInput, keepsTextShortAndPrintable)
{
    EXPECT_EQ(quoteInput(""), "''");
    EXPECT_EQ(quoteInput("a b"), "'a b'");
    // The backslash is escaped as well as the control bytes, so a literal backslash in the input
    // can't be mistaken for the start of an escape.
    EXPECT_EQ(quoteInput("\n\t\\\x7f"), "'\\x0a\\x09\\x5c\\x7f'");
    // One byte over the limit, the shortest text that must be cut. The dots come after the closing
    // quote, so they can't be read as part of the input.
    const std::string longText(kMaxQuoted + 1, 'x');
    EXPECT_EQ(quoteInput(longText), "'" + std::string(kMaxQuoted, 'x') + "'...");
    // Dropping one character leaves exactly kMaxQuoted bytes, which must come back whole and
    // without dots.
    EXPECT_EQ(quoteInput(longText.substr(1)), "'" + std::string(kMaxQuoted, 'x') + "'");
}

// A bad command line is one line: the usage, then the reason in brackets.
TEST(UsageError, isTheUsageAndTheReasonOnOneLine)
{
    // required() supplies the words inside the brackets; usageError() adds the two spaces, the
    // brackets and the final newline.
    EXPECT_EQ(usageError("usage: prog [--seed N]", required("--games")),
              "usage: prog [--seed N]  (--games is required)\n");
}

// Reading one command line leaves nothing behind for the next.
TEST(Parse, startsAfreshEachTime)
{
    Program program;
    // This parse stops at a fault after the help take has already run, which is the state most
    // likely to leak into the next one.
    EXPECT_EQ(parse(program.table(), {"-hx"}).value_or(""), "unknown option '-x'");
    // Only the test's own log is emptied here; anything parse itself kept would still show in the
    // second call.
    program.taken.clear();
    EXPECT_EQ(parse(program.table(), {"--seed", "4"}), std::nullopt);
    EXPECT_EQ(program.taken, (std::vector<std::string>{"seed=4"}));
}

}  // namespace
}  // namespace tilvora::options
