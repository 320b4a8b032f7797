// Self-play through the controller: every game ends with one result, the figures depend on the
// seed alone, whatever the number of threads or the games a seat played before.

#include "sim/self_play.h"

#include <gtest/gtest.h>

#include <set>

namespace tilvora::sim {
namespace {

std::optional<Totals> run(std::uint64_t games, ComputerLevel level, PlayerKind player,
                          std::uint64_t seed, unsigned threads)
{
    Options options;
    options.games = games;
    options.computerLevel = level;
    options.player = player;
    options.seed = seed;
    options.threads = threads;
    std::atomic<std::uint64_t> done{0};
    std::string error;
    auto totals = runGames(options, done, error);
    EXPECT_TRUE(totals) << error;
    EXPECT_EQ(done.load(), totals ? games : done.load());
    return totals;
}

constexpr PlayerKind kPlayers[] = {PlayerKind::FirstFit, PlayerKind::Random, PlayerKind::Level1,
                                   PlayerKind::Level2};

// The same seed gives the same figures on 1, 3 or 8 threads, for every player at both levels.
TEST(SelfPlayTest, sameSeedGivesTheSameFiguresWhateverTheThreads)
{
    for (const ComputerLevel level : {ComputerLevel::Level1, ComputerLevel::Level2}) {
        for (const PlayerKind player : kPlayers) {
            SCOPED_TRACE(::testing::Message()
                         << "level " << levelNumber(level) << " " << playerName(player));
            const auto one = run(500, level, player, 42, 1);
            ASSERT_TRUE(one);
            EXPECT_EQ(one->games, 500u);
            for (const unsigned threads : {3u, 8u})
                EXPECT_EQ(run(500, level, player, 42, threads), one) << threads;
        }
    }
}

std::optional<Totals> runCountingMistakes(std::uint64_t games, ComputerLevel level,
                                          PlayerKind player, unsigned threads)
{
    Options options;
    options.games = games;
    options.computerLevel = level;
    options.player = player;
    options.seed = 5;
    options.threads = threads;
    options.mistakes = true;
    std::atomic<std::uint64_t> done{0};
    std::string error;
    auto totals = runGames(options, done, error);
    EXPECT_TRUE(totals) << error;
    return totals;
}

// Best play never throws a won game away; the rules of levels 1 and 2 sometimes do. Where both
// seats play best, the side to move at the opening wins exactly the games it wins from there.
TEST(SelfPlayTest, mistakesAreCountedPerSide)
{
    const auto best = runCountingMistakes(300, ComputerLevel::Level3, PlayerKind::Level3, 4);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->mistakes, (PerSide<std::uint64_t>{0, 0}));
    EXPECT_GT(best->openingsWonByMover, 60u);
    EXPECT_LT(best->openingsWonByMover, 240u);

    const auto level1 = runCountingMistakes(300, ComputerLevel::Level1, PlayerKind::Level3, 4);
    ASSERT_TRUE(level1);
    EXPECT_GT(level1->mistakes.computer, 10u);
    EXPECT_EQ(level1->mistakes.player, 0u);
    EXPECT_GE(level1->mistakesSquared.computer, level1->mistakes.computer);
    // The count does not change the games.
    const auto plain = run(300, ComputerLevel::Level1, PlayerKind::Level3, 5, 4);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->computerWins, level1->computerWins);
    EXPECT_EQ(plain->cardsLaid, level1->cardsLaid);
    EXPECT_EQ(level1->openingsWonByMover, best->openingsWonByMover);  // the same deals
}

// Level 3 against itself, the seats' moves the same whatever the threads.
TEST(SelfPlayTest, levelThreeRepeatsWhateverTheThreads)
{
    const auto one = run(200, ComputerLevel::Level3, PlayerKind::Level2, 11, 1);
    ASSERT_TRUE(one);
    EXPECT_EQ(run(200, ComputerLevel::Level3, PlayerKind::Level2, 11, 6), one);
    const auto level2 = run(200, ComputerLevel::Level2, PlayerKind::Level2, 11, 6);
    ASSERT_TRUE(level2);
    EXPECT_GT(one->computerWins, level2->computerWins);
}

// A game plays the same in a seat that has played others before as in a fresh one.
TEST(SelfPlayTest, aGameDoesNotDependOnTheGamesBeforeIt)
{
    SelfPlay used(ComputerLevel::Level2, PlayerKind::Random);
    Totals before;
    for (std::uint64_t index = 0; index < 40; ++index)
        ASSERT_TRUE(used.play(9, index, before)) << used.error();
    for (const std::uint64_t index : {57u, 3u, 1000u}) {
        SelfPlay fresh(ComputerLevel::Level2, PlayerKind::Random);
        Totals again;
        Totals once;
        ASSERT_TRUE(used.play(9, index, again)) << used.error();
        ASSERT_TRUE(fresh.play(9, index, once)) << fresh.error();
        EXPECT_EQ(again, once) << index;
    }
}

// Every game is dealt afresh from its own seed: no two of many share one, another run seed
// gives other games, and the cards laid add up to a plausible count.
TEST(SelfPlayTest, everyGameHasItsOwnSeed)
{
    std::set<std::uint64_t> seeds;
    for (std::uint64_t index = 0; index < 10000; ++index)
        seeds.insert(gameSeed(1, index));
    EXPECT_EQ(seeds.size(), 10000u);
    EXPECT_NE(gameSeed(1, 0), gameSeed(2, 0));

    const auto first = run(300, ComputerLevel::Level1, PlayerKind::FirstFit, 1, 1);
    const auto second = run(300, ComputerLevel::Level1, PlayerKind::FirstFit, 2, 1);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Each game lays the opening and at least one more card, at most all 28.
    EXPECT_GE(first->cardsLaid, 2u * 300);
    EXPECT_LE(first->cardsLaid, 28u * 300);
    EXPECT_LE(first->deadlocks, first->games);
    EXPECT_LE(first->computerWins, first->games);
}

// The player's seat at level 2 reads the computer's hand and so beats the level-1 seat
// clearly against the level-2 computer (the margin is many times the noise at this size).
TEST(SelfPlayTest, levelTwoInThePlayersSeatIsStrongerThanLevelOne)
{
    const auto level1 = run(3000, ComputerLevel::Level2, PlayerKind::Level1, 5, 4);
    const auto level2 = run(3000, ComputerLevel::Level2, PlayerKind::Level2, 5, 4);
    ASSERT_TRUE(level1 && level2);
    EXPECT_GT(level1->computerWins, level2->computerWins + 300);
}

// The game's generator: [0, 1), the same run from the same seed, another from another.
TEST(GameRandomTest, drawsRepeatablyInTheUnitInterval)
{
    GameRandom a;
    GameRandom b;
    a.seed(77);
    b.seed(77);
    GameRandom c;
    c.seed(78);
    int differ = 0;
    for (int i = 0; i < 10000; ++i) {
        const double x = a.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        ASSERT_EQ(x, b.next());
        differ += x != c.next() ? 1 : 0;
    }
    EXPECT_GT(differ, 9990);
    a.reseed(123.0);  // the deal's clock value changes nothing
    b.seed(77);
    for (int i = 0; i < 10000; ++i)
        b.next();
    EXPECT_EQ(a.next(), b.next());
}

}  // namespace
}  // namespace tilvora::sim
