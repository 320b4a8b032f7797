// Best play: level 3's move over every computer turn of seeded games, both seats playing best
// and the computer's solver kept from move to move as in a game; and the review of each of
// those games, on a solver cleared first as for a new game.

#include "computer/computer_player.h"
#include "computer/positions.h"
#include "guidance/game_review.h"
#include "model/random.h"
#include "play/deal.h"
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

void BM_Level3Move(benchmark::State& bench)
{
    std::vector<double> milliseconds;
    for (auto _ : bench) {
        milliseconds.clear();
        gameLogs().clear();
        SeededRandom random(kSeed);
        for (int game = 0; game < kGames; ++game) {
            Side toMove = Side::Player;
            GameState state = dealt(random, toMove);
            MoveLog log;
            log.start(state.cards);
            while (
                state.cardsInHand(Side::Player) > 0 && state.cardsInHand(Side::Computer) > 0
                && !(state.NoMatchingCard(Side::Player) && state.NoMatchingCard(Side::Computer))) {
                if (!state.NoMatchingCard(toMove)) {
                    std::optional<ComputerChoice> choice;
                    if (toMove == Side::Computer) {
                        const double start = threadMilliseconds();
                        choice = chooseComputerMove(state, ComputerLevel::Level3, 0.5);
                        milliseconds.push_back(threadMilliseconds() - start);
                    } else {
                        choice = choosePlayerSeatMove(state, ComputerLevel::Level3, 0.5);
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
    }
    report(bench, "level 3's move over every computer turn of 1,000 games", milliseconds);
}

void BM_ReviewGame(benchmark::State& bench)
{
    if (gameLogs().empty())
        BM_Level3Move(bench);  // the games to review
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

}  // namespace

BENCHMARK(BM_Level3Move)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewGame)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
