// The effect lines of tilvora-cli's host.

#include "cli/cli_host.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tilvora::cli {
namespace {

// Each effect is one line in the protocol's form, in the order the core asks for them.
TEST(CliHost, effectsBecomeProtocolLinesInOrder)
{
    std::ostringstream out;
    CliHost host(out);
    host.showMessage(MessageId::ComputerPasses, "Computer Passes. It is now your turn.");
    host.setPointer(220, -3, PointerAim{});
    host.startTimer(1000);
    host.stopTimer();
    host.openUrl("https://tilvora.example/");
    host.printLine("ignored: the button is hidden");
    EXPECT_EQ(out.str(), "message Computer Passes. It is now your turn.\n"
                         "pointer 220 -3\n"
                         "browser https://tilvora.example/\n"
                         "ignored: the button is hidden\n");
    EXPECT_FALSE(host.quitRequested());
}

// A line break inside a text cannot split one effect over two lines.
TEST(CliHost, lineBreaksInATextStayOnOneLine)
{
    std::ostringstream out;
    CliHost host(out);
    host.showMessage(MessageId::Starting, "one\rtwo\nthree");
    EXPECT_EQ(out.str(), "message one\\rtwo\\nthree\n");
}

// "exit" is the last line: whatever the core or the session prints afterwards is dropped.
TEST(CliHost, nothingFollowsExit)
{
    std::ostringstream out;
    CliHost host(out);
    host.showMessage(MessageId::Abort, "Aborting makes you lose this game");
    host.quit();
    host.showMessage(MessageId::CountsReset, "late");
    host.setPointer(1, 2, PointerAim{});
    host.openUrl("https://tilvora.example/");
    host.printLine("{}");
    host.quit();
    EXPECT_TRUE(host.quitRequested());
    EXPECT_EQ(out.str(), "message Aborting makes you lose this game\nexit\n");
}

}  // namespace
}  // namespace tilvora::cli
