// Best play: level 3's move over every computer turn of seeded games, both seats playing best,
// as the game plays it (found ahead by pondering), the pondering itself, and the move solved at
// the turn; the review of each of those games, on a solver cleared first as for a new game; and
// what Best Move and the review cost the window's thread with their answers found ahead, against
// solving them there.

#include "computer/best_play.h"
#include "computer/positions.h"
#include "engine/controller.h"
#include "guidance/best_play_advice.h"
#include "guidance/game_review.h"
#include "model/random.h"
#include "play/deal.h"
#include "solver/game_position.h"
#include "support/fakes.h"
#include "support/first_fit_events.h"
#include "timing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using namespace tilvora;
using tilvora::bench::percentile;
using tilvora::bench::threadMilliseconds;

constexpr std::uint64_t kSeed = 20261218;
constexpr int kGames = 1000;

// A deal as the game deals it: the core's shuffle, the 0-0 laid, both ends at 0.
GameState dealt(SeededRandom& random, Side& toMove)
{
    const std::array<int, kSlotCount> slotOf = shuffledSlots(random);
    GameState state;
    int card = 0;
    for (int low = 0; low <= 6; ++low) {
        for (int high = low; high <= 6; ++high)
            state.cards[slotOf[card++]] = {low, high, CardState::InHand, false};
    }
    state.cards[slotOf[0]].cardState = CardState::OnTable;
    state.activeNumber = {0, 0};
    state.cardsLeft = {state.cardsInHand(Side::Computer), state.cardsInHand(Side::Player)};
    toMove = ownerOf(slotOf[0]) == Side::Player ? Side::Computer : Side::Player;
    return state;
}

// The logs of the games, as the game's placement writes them.
std::vector<MoveLog>& gameLogs()
{
    static std::vector<MoveLog> logs;
    return logs;
}

void report(benchmark::State& bench, const char* what, const std::vector<double>& milliseconds)
{
    const double slowest = *std::max_element(milliseconds.begin(), milliseconds.end());
    bench.counters["count"] = static_cast<double>(milliseconds.size());
    bench.counters["median_ms"] = percentile(milliseconds, 0.5);
    bench.counters["p99_ms"] = percentile(milliseconds, 0.99);
    bench.counters["max_ms"] = slowest;
    std::printf("%s, %zu of them: median %.4f ms, 99th percentile %.3f ms, 99.9th percentile "
                "%.3f ms, slowest %.3f ms\n",
                what, milliseconds.size(), percentile(milliseconds, 0.5),
                percentile(milliseconds, 0.99), percentile(milliseconds, 0.999), slowest);
}

// The times of one run of the games.
struct Times {
    std::vector<double> moves;          // level 3's move at each computer turn
    std::vector<double> playerPonders;  // pondering each player's turn
    std::vector<double> openingLooks;   // the computer's own first move, sought ahead
};

// Plays the games, both seats level 3, each seat with its own BestPlay for all the games as a
// window keeps its own over New Game. With `pondering`, a worker's BestPlay ponders before each
// computer turn as the window does (each player's turn, and the computer's opening position
// when it moves first) and hands its moves to the computer's.
Times playGames(bool pondering)
{
    Times times;
    gameLogs().clear();
    SeededRandom random(kSeed);
    BestPlay computer;
    BestPlay worker;
    BestPlay playerSeat;
    for (int game = 0; game < kGames; ++game) {
        Side toMove = Side::Player;
        GameState state = dealt(random, toMove);
        MoveLog log;
        log.start(state.cards);
        bool firstTurn = true;
        while (state.cardsInHand(Side::Player) > 0 && state.cardsInHand(Side::Computer) > 0
               && !(state.NoMatchingCard(Side::Player) && state.NoMatchingCard(Side::Computer))) {
            if (pondering && (toMove == Side::Player || firstTurn)) {
                const double start = threadMilliseconds();
                auto found = worker.ponder(solverPosition(state, toMove));
                (toMove == Side::Player ? times.playerPonders : times.openingLooks)
                    .push_back(threadMilliseconds() - start);
                computer.takeFoundAhead(std::move(found));
            }
            firstTurn = false;
            if (!state.NoMatchingCard(toMove)) {
                std::optional<ComputerChoice> choice;
                if (toMove == Side::Computer) {
                    const double start = threadMilliseconds();
                    choice = computer.choose(state, Side::Computer);
                    times.moves.push_back(threadMilliseconds() - start);
                } else {
                    choice = playerSeat.choose(state, Side::Player);
                }
                const Card card = state.cards[choice->slot];
                const int end = testing::endLaid(state, *choice);
                log.add({toMove, false, card.topNumber, card.bottomNumber, end});
                testing::layCard(state, choice->slot, choice->end1Requested);
            } else {
                log.add({toMove, true});
            }
            toMove = toMove == Side::Player ? Side::Computer : Side::Player;
        }
        gameLogs().push_back(log);
    }
    return times;
}

// The games played with pondering, once for both benchmarks that report their times: each
// case is timed apart, so one run gives both the moves' and the pondering's.
const Times& ponderedGames()
{
    static const Times times = playGames(true);
    return times;
}

// Level 3's move as the game plays it: found ahead by pondering, which is not timed here.
void BM_Level3Move(benchmark::State& bench)
{
    for (auto _ : bench)
        benchmark::DoNotOptimize(&ponderedGames());
    report(bench, "level 3's move after pondering, every computer turn of 1,000 games",
           ponderedGames().moves);
}

// The pondering itself, on the window's worker while the player thinks.
void BM_Level3Ponder(benchmark::State& bench)
{
    for (auto _ : bench)
        benchmark::DoNotOptimize(&ponderedGames());
    const Times& times = ponderedGames();
    // The counters are those of the last report: the player's turns.
    report(bench, "seeking the computer's first move when it opens, while the turn timer runs",
           times.openingLooks);
    report(bench, "pondering, every player's turn of 1,000 games", times.playerPonders);
}

// The move solved at the computer's turn, nothing found ahead: the figure before pondering.
void BM_Level3MoveWithoutPondering(benchmark::State& bench)
{
    Times times;
    for (auto _ : bench)
        times = playGames(false);
    report(bench, "level 3's move without pondering, every computer turn of 1,000 games",
           times.moves);
}

void BM_ReviewGame(benchmark::State& bench)
{
    if (gameLogs().empty())
        playGames(false);  // the games to review
    std::vector<double> milliseconds;
    Solver solver;
    std::size_t lines = 0;
    for (auto _ : bench) {
        milliseconds.clear();
        for (const MoveLog& log : gameLogs()) {
            solver.clear();
            const double start = threadMilliseconds();
            const auto review = reviewLines(reviewGame(solver, log));
            milliseconds.push_back(threadMilliseconds() - start);
            lines += review.size();
        }
    }
    benchmark::DoNotOptimize(lines);
    report(bench, "the review of a whole game", milliseconds);
}

// The times of the advice over some games.
struct AdviceTimes {
    std::vector<double> bestMoveAhead;        // the window's thread: Best Move, its answer taken
    std::vector<double> bestMoveOnTheSpot;    // the window's thread: Best Move solved there
    std::vector<double> bestMoveOnTheWorker;  // the worker: Best Move's answer after pondering
    std::vector<double> reviewAhead;          // the window's thread: the review, its answer taken
    std::vector<double> reviewOnTheSpot;      // the window's thread: the review solved there
};

// A player who lays the first card that fits asks Best Move at every turn of the games, at
// level 3, in two controllers dealt alike: one takes the answers that a worker's BestPlay finds
// ahead as the window's does (Best Move's after pondering the same position, the review on a
// solver of its own), the other solves each on its own thread, as tilvora-cli does. Each game
// ends with the review and New Game.
AdviceTimes askAdvice(int games)
{
    struct Table {
        testing::RecordingHost host;
        MemoryStorage storage;
        SeededRandom random{kSeed};
        Controller controller{host, storage, random, ScreenMetrics{}, AppInfo{}};
        Table()
        {
            storage.settings = "1/3/99\r\n";
            controller.start();
        }
    };
    AdviceTimes times;
    Table ahead;
    Table onTheSpot;
    BestPlay worker;
    Solver reviewSolver;
    for (int game = 0; game < games; ++game) {
        Controller& c = ahead.controller;
        for (int events = 0; !c.state().gameOver && events < 500; ++events) {
            if (const auto position = c.positionToPonder())
                c.takeMovesFoundAhead(worker.ponder(*position));
            if (const auto position = c.positionToAdvise()) {
                double start = threadMilliseconds();
                BestMoveFoundAhead found{*position,
                                         adviseBestMove(worker.solverFor(*position), *position)};
                times.bestMoveOnTheWorker.push_back(threadMilliseconds() - start);
                start = threadMilliseconds();
                c.takeBestMoveFoundAhead(found);
                c.menu(MenuCommand::BestMove);
                times.bestMoveAhead.push_back(threadMilliseconds() - start);
                start = threadMilliseconds();
                onTheSpot.controller.menu(MenuCommand::BestMove);
                times.bestMoveOnTheSpot.push_back(threadMilliseconds() - start);
            }
            testing::stepFirstFit(c);
            testing::stepFirstFit(onTheSpot.controller);
        }
        if (const auto log = c.gameToReview()) {
            ReviewFoundAhead found{*log, reviewGame(reviewSolver, *log)};
            double start = threadMilliseconds();
            c.takeReviewFoundAhead(std::move(found));
            c.menu(MenuCommand::Review);
            times.reviewAhead.push_back(threadMilliseconds() - start);
            start = threadMilliseconds();
            onTheSpot.controller.menu(MenuCommand::Review);
            times.reviewOnTheSpot.push_back(threadMilliseconds() - start);
        }
        for (Table* table : {&ahead, &onTheSpot}) {
            table->controller.closeReview();
            table->controller.menu(MenuCommand::NewGame);
        }
    }
    return times;
}

void BM_BestMoveAndReview(benchmark::State& bench)
{
    AdviceTimes times;
    for (auto _ : bench)
        times = askAdvice(300);
    // The counters are those of the last report.
    report(bench, "Best Move solved on the window's thread, every player's turn",
           times.bestMoveOnTheSpot);
    report(bench, "Best Move's answer on the worker, after pondering the same position",
           times.bestMoveOnTheWorker);
    report(bench, "the review solved on the window's thread", times.reviewOnTheSpot);
    report(bench, "the review on the window's thread, found ahead", times.reviewAhead);
    report(bench, "Best Move on the window's thread, found ahead", times.bestMoveAhead);
}

}  // namespace

BENCHMARK(BM_Level3Move)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Level3Ponder)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Level3MoveWithoutPondering)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewGame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestMoveAndReview)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
