// The command line of tilvora-cli.

#include "cli/app.h"
#include "cli/options.h"
#include "cli_fixture.h"
#include "tilvora/version.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tilvora::cli {
namespace {

using testing::ScratchFolder;

// The arguments are those after the program's name, as parseOptions and runCli take them.
struct GoodCase {
    std::vector<std::string> args;
    Options expected;
};

// Every option reads its value, alone or together with the others.
TEST(Options, goodFormsReadTheirValues)
{
    // Builds the expected Options from the defaults, with {} for an option that is not given. The
    // folder is assigned only when there is one, so that rows without --data-dir expect whatever
    // default Options itself has.
    const auto options = [](std::optional<std::uint64_t> seed, std::optional<std::string> dir,
                            std::optional<int> height, std::optional<double> twips) {
        Options o;
        o.seed = seed;
        if (dir)
            o.dataDir = *dir;
        o.screenHeightPixels = height;
        o.twipsPerPixel = twips;
        return o;
    };
    // 18446744073709551615 is 2^64 - 1, the largest seed. A value is split off at the first '=',
    // so "--data-dir=/tmp/a=b" names the folder /tmp/a=b. "--se" and "--sc" are the shortest forms
    // that tell --seed from --screen-height. In the last row the word after --data-dir is its
    // value even though it looks like an option.
    const std::vector<GoodCase> cases = {
        {{}, options({}, {}, {}, {})},
        {{"--seed", "0"}, options(0, {}, {}, {})},
        {{"--seed", "18446744073709551615"}, options(18446744073709551615ull, {}, {}, {})},
        {{"--data-dir", "/tmp/x y"}, options({}, "/tmp/x y", {}, {})},
        {{"--screen-height", "1080"}, options({}, {}, 1080, {})},
        {{"--twips-per-pixel", "7.5"}, options({}, {}, {}, 7.5)},
        {{"--twips-per-pixel", "12", "--seed", "42", "--screen-height", "900", "--data-dir", "d"},
         options(42, "d", 900, 12)},
        // The GNU forms: the value after '=', "--" ending the options, unique abbreviations.
        {{"--seed=3"}, options(3, {}, {}, {})},
        {{"--seed=3", "--data-dir=/tmp/a=b", "--screen-height=900", "--twips-per-pixel=7.5"},
         options(3, "/tmp/a=b", 900, 7.5)},
        {{"--seed", "3", "--"}, options(3, {}, {}, {})},
        {{"--"}, options({}, {}, {}, {})},
        {{"--se", "5", "--data", "d", "--sc=600", "--tw", "10"}, options(5, "d", 600, 10)},
        {{"--data-dir", "--seed"}, options({}, "--seed", {}, {})},
    };
    for (const GoodCase& c : cases) {
        const ParsedOptions parsed = parseOptions(c.args);
        // A failed parse leaves options empty and puts the reason in error, so this has to stop
        // the test before the members are read.
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->seed, c.expected.seed);
        EXPECT_EQ(parsed.options->dataDir, c.expected.dataDir);
        EXPECT_EQ(parsed.options->screenHeightPixels, c.expected.screenHeightPixels);
        EXPECT_EQ(parsed.options->twipsPerPixel, c.expected.twipsPerPixel);
        EXPECT_FALSE(parsed.options->helpRequested);
    }
}

// --lang speaks the catalogue of that language; without it the program speaks English, whatever
// the environment asks for, and a language without a catalogue is English too.
TEST(Options, langChoosesTheLanguageAndNothingElseDoes)
{
    // This check stands before LANGUAGE is changed, so a failure here leaves the environment as it
    // was.
    ASSERT_NE(std::getenv("TILVORA_LOCALEDIR"), nullptr)
        << "the test runs on the build's catalogues";
    ::setenv("LANGUAGE", "id", 1);
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> expected;
    };
    // LANGUAGE asks for Indonesian in all rows, so the English rows fail if the environment gets
    // through. They also run after the Indonesian ones in the same process, and so show that an
    // earlier run's language does not stay. With seed 3 the player opens with 0-0, which leaves 13
    // cards against the computer's 14 and gives the computer the turn. "id_ID.UTF-8" has to find
    // the catalogue of plain "id".
    const std::vector<Case> cases = {
        {{"--lang", "id"},
         {"message Permainan dimulai dengan membuang kartu 0-0.",
          "  Level Pemain 1, Level Komputer 1", "  Kartu Anda: Sisa Kartu 13",
          "  Banner: Giliran Komputer"}},
        {{"--lang=id_ID.UTF-8"}, {"  Kartu Komputer: Sisa Kartu 14, Jumlah Pas 0"}},
        {{},
         {"message Starting with discarding 0-0 card.", "  Your Cards: Rest of Card 13",
          "  Banner: Computer's Turn"}},
        {{"--lang", "xx"}, {"  Computer's Cards: Rest of Card 14, No. of Pass 0"}},
    };
    for (const Case& c : cases) {
        // An empty argument list has no back(), so the row without --lang gets a label of its own.
        SCOPED_TRACE(c.args.empty() ? "English" : c.args.back());
        ScratchFolder folder;
        std::vector<std::string> args = {"--seed", "3", "--data-dir", folder.path().string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The input ends after one command; reaching its end closes the session with the ordinary
        // exit status, without "menu exit".
        std::istringstream in("show\n");
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runCli(args, in, out, err, testing::kTestApp), kExitOk);
        // Each expected text is looked for anywhere in the output, so a row names only the lines
        // whose language matters.
        for (const std::string& line : c.expected)
            EXPECT_NE(out.str().find(line), std::string::npos) << line << "\n" << out.str();
    }
    ::unsetenv("LANGUAGE");
}

// The screen options become the metrics that the program start reads; pixels are 15 twips.
TEST(Options, screenOptionsBecomeTheScreenMetrics)
{
    // Without options the screen is 768 pixels high, which is 11520 twips.
    const ScreenMetrics defaults = screenMetricsFor(Options{});
    EXPECT_EQ(defaults.heightTwips, 768 * 15);
    EXPECT_EQ(defaults.twipsPerPixelX, 15);

    // The height is converted at 15 twips a pixel whatever --twips-per-pixel says: 1080 pixels
    // give 16200 twips, not the 8100 that 7.5 would make. The option's value goes to
    // twipsPerPixelX alone.
    Options options;
    options.screenHeightPixels = 1080;
    options.twipsPerPixel = 7.5;
    const ScreenMetrics screen = screenMetricsFor(options);
    EXPECT_EQ(screen.heightTwips, 1080 * 15);
    EXPECT_EQ(screen.twipsPerPixelX, 7.5);
}

// A bad option or value prints one usage line on standard error, exits with 2 and starts
// nothing: no output, no files. The line quotes the bad value as input lines are quoted, and
// words each fault as tilvora-sim and tilvora-drive do.
TEST(Options, badFormsGiveOneUsageLineAndStatus2)
{
    // The reason is the part that the program puts in parentheses after the usage line.
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // 18446744073709551616 is 2^64, one more than a seed can hold. A missing value and an empty
    // one are different faults with different words. "nan" and "inf" are forms that common number
    // parsers accept, yet they are refused as not positive numbers. An option counts as repeated
    // even when the second is abbreviated or uses '='. "--s" fits two options, while "-s" is
    // simply unknown, and after "--" even "--seed" is a plain argument.
    const std::vector<Case> cases = {
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "abc"}, "--seed needs an unsigned integer, not 'abc'"},
        {{"--seed=abc"}, "--seed needs an unsigned integer, not 'abc'"},
        {{"--seed", "-1"}, "--seed needs an unsigned integer, not '-1'"},
        {{"--seed", "+1"}, "--seed needs an unsigned integer, not '+1'"},
        {{"--seed", "1.5"}, "--seed needs an unsigned integer, not '1.5'"},
        {{"--seed", ""}, "--seed needs an unsigned integer, not ''"},
        {{"--seed="}, "--seed needs an unsigned integer, not ''"},
        {{"--seed", "18446744073709551616"},
         "--seed needs an unsigned integer, not '18446744073709551616'"},
        {{"--seed", "1", "--seed", "2"}, "--seed given twice"},
        {{"--seed=1", "--se=2"}, "--seed given twice"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a folder, not ''"},
        {{"--screen-height", "0"},
         "--screen-height needs a positive whole number of pixels, not '0'"},
        {{"--screen-height", "-768"},
         "--screen-height needs a positive whole number of pixels, not '-768'"},
        {{"--screen-height", "768px"},
         "--screen-height needs a positive whole number of pixels, not '768px'"},
        {{"--screen-height", "76.8"},
         "--screen-height needs a positive whole number of pixels, not '76.8'"},
        {{"--screen-height", "99999999999"},
         "--screen-height needs a positive whole number of pixels, not '99999999999'"},
        {{"--twips-per-pixel", "0"}, "--twips-per-pixel needs a positive number, not '0'"},
        {{"--twips-per-pixel", "-15"}, "--twips-per-pixel needs a positive number, not '-15'"},
        {{"--twips-per-pixel", "nan"}, "--twips-per-pixel needs a positive number, not 'nan'"},
        {{"--twips-per-pixel", "inf"}, "--twips-per-pixel needs a positive number, not 'inf'"},
        {{"--twips-per-pixel", "fifteen"},
         "--twips-per-pixel needs a positive number, not 'fifteen'"},
        {{"--twips-per-pixel"}, "--twips-per-pixel needs a value"},
        {{"--lang"}, "--lang needs a value"},
        {{"--lang", ""}, "--lang needs a language code, not ''"},
        {{"--lang", "../../tmp/x"}, "--lang needs a language code, not '../../tmp/x'"},
        {{"--lang", "id", "--lang=id"}, "--lang given twice"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--s", "1"}, "ambiguous option '--s': --seed or --screen-height"},
        {{"-s", "1"}, "unknown option '-s'"},
        {{"--version=1"}, "--version takes no value"},
        {{"play"}, "unexpected argument 'play'"},
        {{"--seed", "1", "extra"}, "unexpected argument 'extra'"},
        {{"--", "--seed", "1"}, "unexpected argument '--seed'"},
        {{"--seed", "1\n2"}, "--seed needs an unsigned integer, not '1\\x0a2'"},
        {{"--bogus\x1b[2J\xff"}, "unknown option '--bogus\\x1b[2J\\xff'"},
        {{"--screen-height", std::string(500, '9')},
         "--screen-height needs a positive whole number of pixels, not '" + std::string(80, '9')
             + "'..."},
    };
    for (const Case& c : cases) {
        // The brackets keep empty arguments and blanks inside an argument visible in the trace.
        std::string joined;
        for (const std::string& arg : c.args)
            joined += "[" + arg + "]";
        SCOPED_TRACE(joined);

        ScratchFolder folder;
        // Adding the folder at the end would change some cases: after a lone "--seed" it would be
        // taken as the missing value, and after "--" as a plain argument. Cases that open with
        // --data-dir get no second one, which would be reported as given twice.
        std::vector<std::string> withDir = c.args;
        // The data folder goes first so that each case's own fault is the one reported.
        if (!testing::startsWith(c.args.front(), "--data-dir"))
            withDir.insert(withDir.begin(), {"--data-dir", folder.path().string()});
        // A program that started in spite of the fault would answer this command, and the check
        // for empty output would catch it.
        std::istringstream in("state\n");
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runCli(withDir, in, out, err, testing::kTestApp), kExitUsage);
        EXPECT_EQ(err.str(), std::string(kUsage) + "  (" + c.reason + ")\n");
        // A bad value is quoted short and with nothing but printable ASCII.
        const std::vector<std::string> lines = testing::splitLines(err.str());
        // An ASSERT, because the checks below read the first line.
        ASSERT_EQ(lines.size(), 1u) << err.str();
        EXPECT_LE(lines[0].size(), 300u);
        // Where char is signed, a byte such as 0xff is negative and fails the lower bound; where
        // it is unsigned, it fails the upper one. Either way the test catches it.
        for (const char c : lines[0])
            EXPECT_TRUE(c >= 0x20 && c <= 0x7e) << lines[0];
        EXPECT_EQ(out.str(), "");
        EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    }
}

// --help and --version answer on standard output, exit 0 and start nothing, wherever they
// stand among the other options.
TEST(Options, helpAndVersionAnswerAndStartNothing)
{
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    // The credit line comes from the application data handed to runCli, so the answer is two
    // lines: name with version, then credit.
    const std::string version =
        std::string("tilvora-cli ") + kVersion + "\n" + testing::kTestApp.creditLine + "\n";
    // Valid options before or after the request must not start a game, and "--vers" shows that
    // abbreviations work here too.
    const std::vector<Case> cases = {
        {{"--help"}, kHelp},
        {{"-h", "--seed", "3"}, kHelp},
        {{"--version"}, version},
        {{"--screen-height", "900", "--version"}, version},
        {{"--seed=3", "--vers", "--"}, version},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        ScratchFolder folder;
        // The folder is a valid one that a game would write to, so finding it empty afterwards
        // proves that none was started.
        std::vector<std::string> args = {"--data-dir", folder.path().string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::istringstream in("state\n");
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runCli(args, in, out, err, testing::kTestApp), kExitOk);
        EXPECT_EQ(out.str(), c.expected);
        EXPECT_EQ(err.str(), "");
        EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    }
}

// The help opens with the usage line that a bad option prints, and names every option.
TEST(Options, helpNamesEveryOption)
{
    const std::string help = kHelp;
    EXPECT_TRUE(testing::startsWith(help, std::string(kUsage) + "\n")) << help;
    // The search starts behind the usage line, so an option named there but not explained below
    // does not count.
    const std::size_t afterUsage = std::string(kUsage).size();
    // The blanks at both ends of each text keep a name from matching inside a longer word.
    for (const char* option :
         {"  --seed N ", "  --data-dir DIR ", "  --screen-height PX ", "  --twips-per-pixel T ",
          "  --lang CODE ", " --help ", "  --version "})
        EXPECT_NE(help.find(option, afterUsage), std::string::npos) << option;
    // Only the short form -h and the long options are taken.
    EXPECT_FALSE(parseOptions({"-v"}).options);
}

// The options reach the game: the data folder holds both files afterwards, and the screen
// height sets the screen factor (800 pixels: 0.96 * 12000 / 11520 = 1).
TEST(Options, optionsReachTheGame)
{
    ScratchFolder folder;
    std::istringstream in("state\n");
    std::ostringstream out;
    std::ostringstream err;
    // The checks below read what this run left behind, so there is no point in going on if it
    // failed.
    ASSERT_EQ(
        runCli({"--seed", "3", "--data-dir", folder.path().string(), "--screen-height", "800"}, in,
               out, err, testing::kTestApp),
        kExitOk);
    EXPECT_EQ(err.str(), "");
    // Both files are looked for after runCli has returned, with just a "state" command played, so
    // no finished game is needed for them to exist.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / kSettingsFileName));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / kResultsFileName));

    // The output also has message lines and the final "exit"; the state is the line that opens
    // with a brace. If there is none, the text stays empty and the check below fails.
    std::string stateLine;
    for (const std::string& line : testing::splitLines(out.str())) {
        if (testing::startsWith(line, "{"))
            stateLine = line;
    }
    // The comma after the 1 is part of the match, so that a factor such as 1.05 or 10 does not
    // pass.
    EXPECT_NE(stateLine.find("\"scaleFactor\":1,"), std::string::npos) << stateLine;
}

}  // namespace
}  // namespace tilvora::cli
