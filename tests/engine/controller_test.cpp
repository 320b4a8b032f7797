// Whole games through the controller's events, as a player who always lays the first card
// that fits.

#include "engine/controller.h"
#include "storage/results.h"
#include "support/fakes.h"
#include "support/first_fit.h"

#include <gtest/gtest.h>

namespace tilvora {
namespace {

using testing::RecordingHost;

struct GameRecord {
    int events = 0;
    std::string counts;
};

// Plays one game to its end; every event is one the desktop window could deliver now.
GameRecord playOneGame(std::uint64_t seed, int computerLevel, int playerLevel)
{
    RecordingHost host;
    MemoryStorage storage;
    storage.settings =
        std::to_string(playerLevel) + "/" + std::to_string(computerLevel) + "/99\r\n";
    SeededRandom random(seed);
    Controller controller(host, storage, random, ScreenMetrics{}, AppInfo{});
    controller.start();

    const GameState& s = controller.state();
    const WindowModel& m = controller.model();
    GameRecord record;
    while (!s.gameOver && record.events < 500) {
        ++record.events;
        EXPECT_EQ(s.cardsLeft.player, s.cardsInHand(Side::Player));
        if (m.infoWindow.okShown) {
            EXPECT_FALSE(controller.clickPassOk().ignored);
        } else if (m.timer.running) {
            controller.tick();
        } else if (m.gapleChoice.open) {
            EXPECT_FALSE(controller.clickRight().ignored);
        } else {
            const std::optional<int> slot = testing::firstFittingSlot(s);
            EXPECT_TRUE(slot.has_value()) << "the player's turn with nothing to lay";
            if (!slot)
                break;
            EXPECT_FALSE(controller.doubleClick(*slot).ignored);
        }
        EXPECT_EQ(s.cardsLeft.computer, s.cardsInHand(Side::Computer));
    }
    EXPECT_TRUE(s.gameOver) << "seed " << seed;
    EXPECT_FALSE(m.timer.running);
    record.counts = UnscrambleCode(storage.results.value_or("").substr(0, 12));
    return record;
}

// Every game ends, with exactly one result, at both levels of the computer and the player.
TEST(WholeGames, everyGameEndsWithExactlyOneResult)
{
    for (int computerLevel : {1, 2}) {
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            const GameRecord record = playOneGame(seed, computerLevel, seed % 2 ? 1 : 2);
            ASSERT_TRUE(record.counts == "001000" || record.counts == "000001")
                << "seed " << seed << " level " << computerLevel << ": " << record.counts;
        }
    }
}

TEST(WholeGames, sameSeedPlaysTheSameGame)
{
    EXPECT_EQ(playOneGame(17, 2, 1).events, playOneGame(17, 2, 1).events);
    EXPECT_EQ(playOneGame(17, 2, 1).counts, playOneGame(17, 2, 1).counts);
}

}  // namespace
}  // namespace tilvora
