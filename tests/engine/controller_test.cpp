// Whole games through the controller's events, as a player who always lays the first card
// that fits.

#include "computer/best_play.h"
#include "engine/controller.h"
#include "guidance/best_play_advice.h"
#include "guidance/game_review.h"
#include "solver/game_position.h"
#include "storage/results.h"
#include "support/fakes.h"
#include "support/first_fit.h"
#include "support/first_fit_events.h"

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

// A front end that ponders what the controller names, on a BestPlay of its own, and hands the
// moves back plays the same games as one that never ponders: over New Game and a change of level
// mid-game, and every computer move at level 3 is then one found ahead. At levels 1 and 2 there
// is nothing to ponder.
TEST(Pondering, changesNoGameAndFindsEveryLevel3MoveAhead)
{
    struct Table {
        RecordingHost host;
        MemoryStorage storage;
        SeededRandom random;
        Controller controller;
        explicit Table(std::uint64_t seed)
            : random(seed), controller(host, storage, random, ScreenMetrics{}, AppInfo{})
        {
            storage.settings = "1/3/99\r\n";
        }
    };
    for (std::uint64_t seed : {4, 9, 16}) {
        Table pondered(seed);
        Table plain(seed);
        BestPlay worker;
        int foundAhead = 0;
        pondered.controller.start();
        plain.controller.start();
        for (int game = 0; game < 3; ++game) {
            const bool levelChange = game == 1;
            for (int events = 0; !pondered.controller.state().gameOver && events < 500; ++events) {
                if (levelChange && events == 6) {
                    for (Table* table : {&pondered, &plain})
                        table->controller.menu(MenuCommand::ComputerLevel1);
                }
                if (levelChange && events == 12) {
                    for (Table* table : {&pondered, &plain})
                        table->controller.menu(MenuCommand::ComputerLevel3);
                }
                const auto ahead = pondered.controller.positionToPonder();
                const bool level3 =
                    pondered.controller.model().computerLevel == ComputerLevel::Level3;
                EXPECT_EQ(ahead.has_value(), level3 && !pondered.controller.state().gameOver);
                if (ahead)
                    pondered.controller.takeMovesFoundAhead(worker.ponder(*ahead));
                if (ahead && ahead->toMove == Side::Computer) {
                    EXPECT_TRUE(pondered.controller.hasMoveFoundAhead(*ahead));
                    ++foundAhead;
                }
                testing::stepFirstFit(pondered.controller);
                testing::stepFirstFit(plain.controller);
                for (int slot = 0; slot < kSlotCount; ++slot)
                    ASSERT_EQ(pondered.controller.state().cards[slot].inHand(),
                              plain.controller.state().cards[slot].inHand())
                        << "seed " << seed << " game " << game << " event " << events;
            }
            ASSERT_TRUE(pondered.controller.state().gameOver);
            EXPECT_EQ(int(pondered.controller.state().outcome),
                      int(plain.controller.state().outcome));
            for (Table* table : {&pondered, &plain})
                table->controller.menu(MenuCommand::NewGame);
        }
        EXPECT_GT(foundAhead, 10);
    }
}

// Best Move's answers and the reviews found ahead, as the window's worker finds them (Best Move's
// on the table that pondered the same position at level 3, reviews on a table of their own),
// show what solving then shows, at levels 1 and 3 over three games with New Game between. An
// answer kept for another position or game is never shown: each such answer here is made
// unmistakable (more winning cards than fitting ones, a review of the game before).
TEST(AnswersFoundAhead, showWhatSolvingThenShowsAndNeverAnotherPositionsOrGames)
{
    struct Table {
        RecordingHost host;
        MemoryStorage storage;
        SeededRandom random;
        Controller controller;
        Table(std::uint64_t seed, int level)
            : random(seed), controller(host, storage, random, ScreenMetrics{}, AppInfo{})
        {
            storage.settings = "1/" + std::to_string(level) + "/99\r\n";
        }
    };
    for (const int level : {1, 3}) {
        for (const std::uint64_t seed : {5, 12}) {
            const std::string where =
                "level " + std::to_string(level) + " seed " + std::to_string(seed);
            Table ahead(seed, level);
            Table plain(seed, level);
            BestPlay worker;
            Solver reviewSolver;
            std::optional<SolverPosition> lastAdvised;
            std::optional<ReviewFoundAhead> lastReview;
            int advised = 0;
            int stale = 0;
            int turns = 0;  // the player's turns asked with a stale answer or not
            ahead.controller.start();
            plain.controller.start();
            const auto askBoth = [&](MenuCommand command) {
                ahead.controller.menu(command);
                plain.controller.menu(command);
                EXPECT_EQ(ahead.controller.model().infoWindow.body,
                          plain.controller.model().infoWindow.body)
                    << where;
                EXPECT_EQ(ahead.controller.state().keyboardSlot,
                          plain.controller.state().keyboardSlot)
                    << where;
                EXPECT_EQ(ahead.controller.model().review.lines,
                          plain.controller.model().review.lines)
                    << where;
            };
            for (int game = 0; game < 3; ++game) {
                Controller& c = ahead.controller;
                for (int events = 0; !c.state().gameOver && events < 500; ++events) {
                    const std::optional<SolverPosition> position = c.positionToAdvise();
                    if (position && lastAdvised && ++turns % 2 == 0) {
                        BestMoveFoundAhead found{*lastAdvised, {}};
                        found.advice.winningCards = 99;
                        c.takeBestMoveFoundAhead(found);
                        EXPECT_TRUE(c.searchesNow(MenuCommand::BestMove)) << where;
                        ++stale;
                    } else if (position) {
                        if (level == 3)
                            worker.takeFoundAhead(worker.ponder(*position));
                        const BestMoveFoundAhead found{
                            *position, adviseBestMove(worker.solverFor(*position), *position)};
                        Solver cold;
                        const BestMoveAdvice onTheSpot = adviseBestMove(cold, *position);
                        EXPECT_EQ(found.advice.best.move, onTheSpot.best.move) << where;
                        EXPECT_EQ(found.advice.best.winner, onTheSpot.best.winner) << where;
                        EXPECT_EQ(found.advice.winningCards, onTheSpot.winningCards) << where;
                        EXPECT_EQ(found.advice.fittingCards, onTheSpot.fittingCards) << where;
                        c.takeBestMoveFoundAhead(found);
                        EXPECT_FALSE(c.positionToAdvise().has_value()) << where;
                        EXPECT_FALSE(c.searchesNow(MenuCommand::BestMove)) << where;
                        lastAdvised = position;
                        ++advised;
                    }
                    if (position)
                        askBoth(MenuCommand::BestMove);
                    testing::stepFirstFit(c);
                    testing::stepFirstFit(plain.controller);
                    for (int slot = 0; slot < kSlotCount; ++slot)
                        ASSERT_EQ(c.state().cards[slot].inHand(),
                                  plain.controller.state().cards[slot].inHand())
                            << where << " game " << game << " event " << events;
                }
                ASSERT_TRUE(c.state().gameOver) << where;
                // First the review of the game before (kept, and stale now), then this one's.
                const std::optional<MoveLog> log = c.gameToReview();
                ASSERT_TRUE(log.has_value()) << where;
                if (lastReview) {
                    c.takeReviewFoundAhead(*lastReview);
                    EXPECT_TRUE(c.searchesNow(MenuCommand::Review)) << where;
                    askBoth(MenuCommand::Review);
                    ++stale;
                }
                ReviewFoundAhead found{*log, reviewGame(reviewSolver, *log)};
                Solver cold;
                EXPECT_EQ(reviewLines(found.moves), reviewLines(reviewGame(cold, *log)));
                c.takeReviewFoundAhead(found);
                EXPECT_FALSE(c.searchesNow(MenuCommand::Review)) << where;
                askBoth(MenuCommand::Review);
                lastReview = found;
                for (Table* table : {&ahead, &plain}) {
                    table->controller.closeReview();
                    table->controller.menu(MenuCommand::NewGame);
                }
                // The review now shows the game just ended, still found ahead.
                EXPECT_FALSE(c.gameToReview().has_value()) << where;
                askBoth(MenuCommand::Review);
                for (Table* table : {&ahead, &plain})
                    table->controller.closeReview();
            }
            EXPECT_GT(advised, 5) << where;
            EXPECT_GT(stale, 5) << where;
        }
    }
}

}  // namespace
}  // namespace tilvora
