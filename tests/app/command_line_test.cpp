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

// Qt has a display to try when the environment names one (X, Wayland, a Wayland session, a
// platform) or the command line does (-platform NAME or -display NAME, one dash or two);
// otherwise the game answers itself, before Qt would abort.
TEST(CommandLine, displayIsNamedByTheEnvironmentOrQtsOptions)
{
    struct Case {
        DisplayEnvironment environment;
        std::vector<std::string> args;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{}, {}, false},
        {{":0", "", "", ""}, {}, true},
        {{"", "wayland-0", "", ""}, {}, true},
        {{"", "", "wayland", ""}, {}, true},
        {{"", "", "x11", ""}, {}, false},
        {{"", "", "tty", ""}, {}, false},
        {{"", "", "", "offscreen"}, {}, true},
        {{}, {"-platform", "offscreen"}, true},
        {{}, {"--platform", "offscreen"}, true},
        {{}, {"-display", ":7"}, true},
        {{}, {"-reverse", "--display", ":7"}, true},
        {{}, {"-platform"}, false},  // no name follows: Qt takes none
        {{}, {"---platform", "offscreen"}, false},
        {{}, {"-platform=offscreen"}, false},
        {{}, {"--bogus", ":0"}, false},
    };
    for (const Case& c : cases) {
        std::string joined = c.environment.display + "|" + c.environment.waylandDisplay + "|"
                             + c.environment.sessionType + "|" + c.environment.qtPlatform;
        for (const std::string& arg : c.args)
            joined += " [" + arg + "]";
        EXPECT_EQ(displayNamed(c.environment, c.args), c.expected) << joined;
    }
}

// Each answer about the display is one line that names the game and ends with a line break.
TEST(CommandLine, displayAnswersAreOneLineEach)
{
    for (const std::string& line : {noDisplayLine(), displayFailedLine()}) {
        EXPECT_EQ(line.rfind("tilvora: ", 0), 0u) << line;
        EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
    }
    EXPECT_NE(noDisplayLine().find("DISPLAY and WAYLAND_DISPLAY are unset"), std::string::npos);
}

}  // namespace
}  // namespace tilvora::app
