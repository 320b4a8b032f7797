// The real tilvora-cli as other programs meet it: output that cannot be written ends it with
// status 1 and one line on stderr, and instances sharing one data folder count every game.

#include "cli/app.h"
#include "storage/results.h"
#include "storage/storage.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tilvora::cli {
namespace {

namespace fs = std::filesystem;
using testing::ChildProcess;
using testing::FailingOutput;
using testing::Finished;
using testing::kFailingOutputs;
using testing::Output;
using testing::ScratchFolder;

std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Output that cannot be written ends the program, although its input never ends: status 1
// and one line on stderr that says why. --help and --version are held to it too.
TEST(CliAppTest, failedOutputEndsTheProgramWithStatus1)
{
    const std::vector<std::vector<std::string>> commandLines = {{}, {"--help"}, {"--version"}};
    for (const FailingOutput& output : kFailingOutputs) {
        for (const std::vector<std::string>& options : commandLines) {
            SCOPED_TRACE(std::string(output.name) + (options.empty() ? "" : ", " + options[0]));
            ScratchFolder scratch;
            std::vector<std::string> argv = {TILVORA_CLI, "--seed", "3", "--data-dir",
                                             scratch.path().string()};
            argv.insert(argv.end(), options.begin(), options.end());
            ChildProcess cli(argv, output.output);
            ASSERT_TRUE(cli.started());
            std::string input;
            for (int i = 0; i < 1000; ++i)
                input += "state\n";
            cli.feed(input);
            const Finished finished = cli.finish();

            ASSERT_FALSE(finished.timedOut);
            EXPECT_TRUE(finished.exited) << "signal " << finished.signal;
            EXPECT_EQ(finished.status, kExitOutputFailed);
            EXPECT_EQ(finished.err, std::string("tilvora-cli: cannot write to standard output: ")
                                        + output.reason + "\n");
        }
    }
}

// The same program with a working output still exits with 0 when its input ends.
TEST(CliAppTest, workingOutputStillEndsWithStatus0)
{
    ScratchFolder scratch;
    ChildProcess cli({TILVORA_CLI, "--seed", "3", "--data-dir", scratch.path().string()},
                     Output::Captured);
    ASSERT_TRUE(cli.started());
    cli.feed("state\nshow\n");
    cli.closeInput();
    const Finished finished = cli.finish();
    EXPECT_TRUE(finished.exited);
    EXPECT_EQ(finished.status, kExitOk);
    EXPECT_EQ(finished.err, "");
    EXPECT_TRUE(finished.out.ends_with("exit\n")) << finished.out;
}

// Four instances on one data folder, each abandoning 1,000 games (999 by New Game, the last
// by the end of input), count all 4,000: every 999 games the counts start again from zero,
// so the file holds 4,000 - 4 x 999 = 4 losses exactly when no game was lost.
TEST(CliAppTest, fourInstancesSharingAFolderCountEveryGame)
{
    constexpr int kInstances = 4;
    constexpr int kGamesEach = 1000;
    ScratchFolder scratch;
    const fs::path data = scratch.path() / "data";
    const fs::path script = scratch.path() / "bot.txt";
    std::string lines;
    for (int i = 1; i < kGamesEach; ++i)
        lines += "click ok\nmenu newgame\n";  // the pass notice may hold the main window
    testing::writeBytes(script, lines);

    std::vector<std::unique_ptr<ChildProcess>> bots;
    for (int i = 0; i < kInstances; ++i) {
        bots.push_back(std::make_unique<ChildProcess>(
            std::vector<std::string>{TILVORA_CLI, "--seed", std::to_string(i + 1), "--data-dir",
                                     data.string()},
            Output::Captured, script));
        ASSERT_TRUE(bots.back()->started());
    }
    std::size_t resetMessages = 0;
    for (int i = 0; i < kInstances; ++i) {
        SCOPED_TRACE("instance " + std::to_string(i));
        const Finished finished = bots[static_cast<std::size_t>(i)]->finish();
        ASSERT_TRUE(finished.exited);
        EXPECT_EQ(finished.status, kExitOk);
        EXPECT_EQ(finished.err, "");  // no write failed, no lock was missed
        EXPECT_EQ(countOf(finished.out, "message Aborting makes you lose this game\n"),
                  static_cast<std::size_t>(kGamesEach));
        resetMessages += countOf(finished.out, "message " + std::string(texts::kResetMessage));
    }

    FileStorage storage(resolveDataPaths(data));
    const std::optional<Statistics> counted = readStatistics(storage);
    ASSERT_TRUE(counted.has_value());
    EXPECT_EQ(counted->wins, "0");
    EXPECT_EQ(counted->loses, "4");
    // Each start again from zero was told by at least one instance.
    EXPECT_GE(resetMessages, 4u);
}

}  // namespace
}  // namespace tilvora::cli
