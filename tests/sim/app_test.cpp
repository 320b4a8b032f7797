// The real tilvora-sim as a shell meets it: Ctrl-C or SIGTERM stops the run with the figures of
// the games it finished, and output that cannot be written ends it with status 1.

#include "sim/app.h"
#include "support/child_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

namespace tilvora::sim {
namespace {

using testing::ChildProcess;
using testing::FailingOutput;
using testing::Finished;
using testing::kFailingOutputs;
using testing::Output;

constexpr const char* kEndlessRun = "100000000";  // far more games than a test waits for

// A signal in the middle of a long run: the threads stop, the figures of the games played are
// printed and marked as interrupted, and the status is 128 + the signal's number.
TEST(SimAppTest, signalMidRunPrintsTheFiguresSoFar)
{
    struct Row {
        int signal;
        int status;
        const char* threads;
    };
    const Row rows[] = {{SIGINT, 130, "1"}, {SIGTERM, 143, "3"}};
    for (const Row& row : rows) {
        for (const bool json : {true, false}) {
            SCOPED_TRACE(std::to_string(row.signal) + (json ? ", json" : ", text"));
            std::vector<std::string> argv = {TILVORA_SIM, "--games", kEndlessRun, "--threads",
                                             row.threads};
            if (json)
                argv.push_back("--json");
            ChildProcess sim(argv, Output::Captured);
            ASSERT_TRUE(sim.started());
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            sim.signal(row.signal);
            const Finished finished = sim.finish();

            ASSERT_TRUE(finished.exited) << "signal " << finished.signal;
            EXPECT_EQ(finished.status, row.status);
            EXPECT_EQ(finished.err, "");
            if (json) {
                const auto report = nlohmann::json::parse(finished.out);
                EXPECT_EQ(report["interrupted"], true);
                EXPECT_GT(report["games"].get<std::uint64_t>(), 0u);
                EXPECT_LT(report["games"].get<std::uint64_t>(), 100000000u);
                EXPECT_TRUE(report["computerWinRate"].is_number());
            } else {
                EXPECT_NE(finished.out.find(" games: computer level 1"), std::string::npos)
                    << finished.out;
                EXPECT_NE(finished.out.find("\ninterrupted     after "), std::string::npos)
                    << finished.out;
                EXPECT_NE(finished.out.find(std::string(" of ") + kEndlessRun + " games\n"),
                          std::string::npos)
                    << finished.out;
            }
        }
    }
}

// A run that is left alone says it was not interrupted.
TEST(SimAppTest, wholeRunIsNotInterrupted)
{
    ChildProcess sim({TILVORA_SIM, "--games", "50", "--json"}, Output::Captured);
    const Finished finished = sim.finish();
    ASSERT_TRUE(finished.exited);
    EXPECT_EQ(finished.status, kExitOk);
    const auto report = nlohmann::json::parse(finished.out);
    EXPECT_EQ(report["interrupted"], false);
    EXPECT_EQ(report["games"], 50);
}

// Output that cannot be written: status 1 and one line on stderr that says why.
TEST(SimAppTest, failedOutputEndsWithStatus1)
{
    for (const FailingOutput& row : kFailingOutputs) {
        for (const char* option : {"--json", "--help"}) {
            SCOPED_TRACE(std::string(row.name) + ", " + option);
            ChildProcess sim({TILVORA_SIM, "--games", "20", option}, row.output);
            const Finished finished = sim.finish();
            ASSERT_TRUE(finished.exited) << "signal " << finished.signal;
            EXPECT_EQ(finished.status, kExitOutputFailed);
            EXPECT_EQ(finished.err, std::string("tilvora-sim: cannot write to standard output: ")
                                        + row.reason + "\n");
        }
    }
}

}  // namespace
}  // namespace tilvora::sim
