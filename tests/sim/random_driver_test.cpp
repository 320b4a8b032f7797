// The randomized driver: it runs clean over the core, repeats itself for a seed, and reaches
// every situation its checks are about.

#include "sim/random_driver.h"

#include <gtest/gtest.h>

namespace tilvora::sim {
namespace {

// A few seeds, each long enough to meet every kind of situation many times.
TEST(RandomDriverTest, runsCleanAndReachesEverySituation)
{
    for (const std::uint64_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        const DriveOutcome outcome = drive(seed, 40000);
        ASSERT_TRUE(outcome.ok) << outcome.failure;
        const DriveFigures& f = outcome.figures;
        EXPECT_EQ(f.steps, 40000u);
        EXPECT_GT(f.programStarts, 1u);
        EXPECT_GT(f.gamesEnded, 0u);
        EXPECT_GT(f.deadlocks, 0u);
        EXPECT_GT(f.gamesAbandoned, 0u);
        EXPECT_GT(f.gamesDropped, 0u);
        EXPECT_GT(f.tutorialGames, 0u);
        EXPECT_GT(f.passNotices, 0u);
        EXPECT_GT(f.gapleChoices, 0u);
        EXPECT_GT(f.refusedUnderMessage, 0u);
        EXPECT_GT(f.countResets, 0u);
        EXPECT_GT(f.ignored, 0u);
        EXPECT_LT(f.ignored, f.steps);
        // Every deal is a game that ended, was abandoned, was dropped, or still runs.
        EXPECT_LE(f.gamesEnded + f.gamesAbandoned + f.gamesDropped, f.deals);
        EXPECT_GE(f.gamesEnded + f.gamesAbandoned + f.gamesDropped + 1, f.deals);
    }
}

// The same seed gives the same run; another seed another.
TEST(RandomDriverTest, aSeedRepeatsItsRun)
{
    const DriveOutcome a = drive(5, 20000);
    const DriveOutcome b = drive(5, 20000);
    const DriveOutcome c = drive(6, 20000);
    ASSERT_TRUE(a.ok && b.ok && c.ok);
    EXPECT_EQ(a.trail, b.trail);
    EXPECT_EQ(a.figures.deals, b.figures.deals);
    EXPECT_EQ(a.figures.gamesEnded, b.figures.gamesEnded);
    EXPECT_NE(a.trail, c.trail);
}

}  // namespace
}  // namespace tilvora::sim
