// The desktop game's own command line.

#include "app/command_line.h"
#include "tilvora/version.h"

#include <gtest/gtest.h>

namespace tilvora::app {
namespace {

// --help, -h and --version are answered before Qt starts, the first one given wins; every
// other argument is left for Qt.
TEST(CommandLine, helpAndVersionAreAnsweredBeforeQt)
{
    struct Case {
        std::vector<std::string> args;
        EarlyAnswer expected;
    };
    const std::vector<Case> cases = {
        {{}, EarlyAnswer::None},
        {{"--help"}, EarlyAnswer::Help},
        {{"-h"}, EarlyAnswer::Help},
        {{"--version"}, EarlyAnswer::Version},
        {{"-platform", "offscreen", "--version"}, EarlyAnswer::Version},
        {{"--version", "--help"}, EarlyAnswer::Version},
        {{"--help", "--version"}, EarlyAnswer::Help},
        {{"-platform", "offscreen"}, EarlyAnswer::None},
        {{"-reverse", "--bogus"}, EarlyAnswer::None},
        {{"--help=1"}, EarlyAnswer::None},
        {{"-help"}, EarlyAnswer::None},
        {{"-v"}, EarlyAnswer::None},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& arg : c.args)
            joined += "[" + arg + "]";
        EXPECT_EQ(earlyAnswer(c.args), c.expected) << joined;
    }
}

// The answers have the forms terminal users read: a usage line first, the version after the
// program's name, and one line for an unknown argument.
TEST(CommandLine, answersHaveTheirForms)
{
    EXPECT_EQ(helpText().rfind("usage: tilvora [--help] [--version]", 0), 0u);
    EXPECT_EQ(helpText().back(), '\n');
    EXPECT_EQ(versionText("Credit \"line\""),
              std::string("tilvora ") + kVersion + "\nCredit \"line\"\n");
    EXPECT_EQ(unknownArgumentLine("--bogus"),
              "tilvora: unknown argument '--bogus' (see tilvora --help)\n");
}

}  // namespace
}  // namespace tilvora::app
