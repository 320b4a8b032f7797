// tilvora-sim's command line: every option, its defaults, and every way to get it wrong.

#include "sim/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tilvora::sim {
namespace {

// Without options but --games, the game's own defaults apply.
TEST(SimOptionsTest, defaultsAreLevelOneFirstFitSeedOneOneThread)
{
    // The other options are left out and --games is given, because a line without it is refused
    // and there would be no options to compare.
    const ParsedOptions parsed = parseOptions({"--games", "10"});
    // options is empty when the line was refused, so the test must stop here, with the reason
    // shown, before the lines below dereference it.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->games, 10u);
    EXPECT_EQ(parsed.options->computerLevel, ComputerLevel::Level1);
    EXPECT_EQ(parsed.options->player, PlayerKind::FirstFit);
    EXPECT_EQ(parsed.options->seed, 1u);
    EXPECT_EQ(parsed.options->threads, 1u);
    EXPECT_FALSE(parsed.options->json);
    EXPECT_FALSE(parsed.options->mistakes);
}

// Level 3 and the mistakes count.
TEST(SimOptionsTest, readsLevelThreeAndMistakes)
{
    // --mis stands for --mistakes: a name may be cut short as long as just one option begins that
    // way.
    const ParsedOptions parsed =
        parseOptions({"--games", "5", "--computer-level", "3", "--player", "level3", "--mis"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->computerLevel, ComputerLevel::Level3);
    EXPECT_EQ(parsed.options->player, PlayerKind::Level3);
    EXPECT_TRUE(parsed.options->mistakes);
    // 4 is the first number past the highest level; it must leave options empty, not fall back to
    // another level.
    EXPECT_FALSE(parseOptions({"--games", "5", "--computer-level", "4"}).options);
}

// Every option given, in any order, is read.
TEST(SimOptionsTest, readsEveryOption)
{
    // The seed is 2^64 - 1, the largest value 64 unsigned bits hold, so a parser that went through
    // a signed or narrower type would fail here. --games comes last, which means its absence can
    // be judged only after the whole line is read.
    const ParsedOptions parsed =
        parseOptions({"--json", "--threads", "16", "--seed", "18446744073709551615", "--player",
                      "level2", "--computer-level", "2", "--games", "1000000"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->games, 1000000u);
    EXPECT_EQ(parsed.options->computerLevel, ComputerLevel::Level2);
    EXPECT_EQ(parsed.options->player, PlayerKind::Level2);
    EXPECT_EQ(parsed.options->seed, 18446744073709551615u);
    EXPECT_EQ(parsed.options->threads, 16u);
    EXPECT_TRUE(parsed.options->json);
}

// The GNU forms: the value after '=', "--" ending the options, unique abbreviations.
TEST(SimOptionsTest, readsTheGnuForms)
{
    // An abbreviation takes its value either way, as the next word (--comp 2) or after '='
    // (--thr=3). The closing -- has nothing behind it and so adds no argument; a word after it
    // would be refused as unexpected.
    const ParsedOptions parsed = parseOptions(
        {"--games=7", "--comp", "2", "--player=random", "--seed=9", "--thr=3", "--js", "--"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->games, 7u);
    EXPECT_EQ(parsed.options->computerLevel, ComputerLevel::Level2);
    EXPECT_EQ(parsed.options->player, PlayerKind::Random);
    EXPECT_EQ(parsed.options->seed, 9u);
    EXPECT_EQ(parsed.options->threads, 3u);
    EXPECT_TRUE(parsed.options->json);
}

// Each player's name reads back as that player.
TEST(SimOptionsTest, namesEveryPlayer)
{
    // The list is written out by hand, so a new PlayerKind is tested only once it is added here.
    for (const PlayerKind kind : {PlayerKind::FirstFit, PlayerKind::Random, PlayerKind::Level1,
                                  PlayerKind::Level2, PlayerKind::Level3}) {
        const ParsedOptions parsed = parseOptions({"--games", "1", "--player", playerName(kind)});
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->player, kind);
    }
}

// --help needs no --games.
TEST(SimOptionsTest, helpNeedsNothingElse)
{
    // The same line without --help would be refused with "--games is required".
    const ParsedOptions parsed = parseOptions({"--help"});
    ASSERT_TRUE(parsed.options);
    EXPECT_TRUE(parsed.options->helpRequested);
}

// One refused command line and the complete message expected for it; the tests of both programs
// use it.
struct BadLine {
    std::vector<std::string> args;
    const char* error;
};

// A bad command line is refused with the reason.
TEST(SimOptionsTest, refusesBadCommandLines)
{
    // Several rows sit just outside a limit: 0 games, 0 and 1025 threads. The twenty nines exceed
    // 2^64 - 1 and must be refused, not wrapped round. "--games" alone lacks a value, while
    // "--games=" has an empty one, hence the two messages. --g is resolved to --games before
    // duplicates are looked for, so the message gives the full name. The last row holds a real
    // escape character, which the message must show as the four visible characters \x1b.
    const BadLine cases[] = {
        {{}, "--games is required"},
        {{"--seed", "4"}, "--games is required"},
        {{"--games"}, "--games needs a value"},
        {{"--games", "0"}, "--games needs a whole number of at least 1, not '0'"},
        {{"--games", "-5"}, "--games needs a whole number of at least 1, not '-5'"},
        {{"--games", "12x"}, "--games needs a whole number of at least 1, not '12x'"},
        {{"--games", "99999999999999999999"},
         "--games needs a whole number of at least 1, not '99999999999999999999'"},
        {{"--games", "1", "--games", "2"}, "--games given twice"},
        {{"--games", "1", "--json", "--json"}, "--json given twice"},
        {{"--games", "1", "--computer-level", "4"}, "--computer-level needs 1, 2 or 3, not '4'"},
        {{"--games", "1", "--player", "best"},
         "--player needs first-fit, random, level1, level2 or level3, not 'best'"},
        {{"--games", "1", "--seed", ""}, "--seed needs an unsigned integer, not ''"},
        {{"--games", "1", "--threads", "0"},
         "--threads needs a whole number from 1 to 1024, not '0'"},
        {{"--games", "1", "--threads", "1025"},
         "--threads needs a whole number from 1 to 1024, not '1025'"},
        {{"--games", "1", "--fast"}, "unknown option '--fast'"},
        {{"--games=0"}, "--games needs a whole number of at least 1, not '0'"},
        {{"--games="}, "--games needs a whole number of at least 1, not ''"},
        {{"--games", "1", "--seed"}, "--seed needs a value"},
        {{"--games", "1", "--seed", "1.5"}, "--seed needs an unsigned integer, not '1.5'"},
        {{"--games", "1", "--json=yes"}, "--json takes no value"},
        {{"--games", "1", "--g", "2"}, "--games given twice"},
        {{"--games", "1", "-j"}, "unknown option '-j'"},
        {{"--games", "1", "report"}, "unexpected argument 'report'"},
        {{"--games", "1", "--", "--json"}, "unexpected argument '--json'"},
        {{"--games", "1", "--player", "best\x1b"},
         "--player needs first-fit, random, level1, level2 or level3, not 'best\\x1b'"},
    };
    for (const BadLine& c : cases) {
        const ParsedOptions parsed = parseOptions(c.args);
        // The expected message is printed on failure because it tells which row failed.
        EXPECT_FALSE(parsed.options) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

// tilvora-drive: its defaults, every option, and an option given twice takes its last value.
TEST(DriveOptionsTest, readsEveryOptionAndTheLastValueCounts)
{
    // The values expected after parsing, with the defaults filled in for options the row leaves
    // out.
    struct Case {
        std::vector<std::string> args;
        std::uint64_t seed;
        std::uint64_t steps;
        bool trace;
    };
    // The first row fixes the defaults: seed 1, 100000 steps, no trace. Zero steps are accepted,
    // unlike zero games in tilvora-sim. A repeated --seed 1 --seed 2 gives 2, and --trace twice is
    // still just on. --st is long enough to mean --steps.
    const Case cases[] = {
        {{}, 1, 100000, false},
        {{"--seed", "20261218", "--steps", "0", "--trace"}, 20261218, 0, true},
        {{"--seed=5", "--steps=9"}, 5, 9, false},
        {{"--seed", "1", "--seed", "2", "--trace", "--trace"}, 2, 100000, true},
        {{"--st", "4", "--tr", "--"}, 1, 4, true},
    };
    for (const Case& c : cases) {
        const ParsedDriveOptions parsed = parseDriveOptions(c.args);
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->seed, c.seed);
        EXPECT_EQ(parsed.options->steps, c.steps);
        EXPECT_EQ(parsed.options->trace, c.trace);
    }
}

// A bad tilvora-drive command line is refused in the words tilvora-sim uses.
TEST(DriveOptionsTest, refusesBadCommandLines)
{
    // --s begins both --seed and --steps, so it is refused with both names; one more letter, as in
    // --st, settles it. -1 must not turn into a huge unsigned count. --games belongs to
    // tilvora-sim alone and is unknown here.
    const BadLine cases[] = {
        {{"--seed"}, "--seed needs a value"},
        {{"--steps", "-1"}, "--steps needs an unsigned integer, not '-1'"},
        {{"--seed=x"}, "--seed needs an unsigned integer, not 'x'"},
        {{"--s", "1"}, "ambiguous option '--s': --seed or --steps"},
        {{"--trace=1"}, "--trace takes no value"},
        {{"--games", "1"}, "unknown option '--games'"},
        {{"-t"}, "unknown option '-t'"},
        {{"1000"}, "unexpected argument '1000'"},
    };
    for (const BadLine& c : cases) {
        const ParsedDriveOptions parsed = parseDriveOptions(c.args);
        EXPECT_FALSE(parsed.options) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

}  // namespace
}  // namespace tilvora::sim
