// The computer's choice of card, at both levels, over positions reached by seeded random play.

#include "computer/computer_player.h"
#include "computer/positions.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using tilvora::GameState;

struct Turn {
    GameState state;
    double r;
};

// Computer turns from early, middle and late in a game, the same set on every run.
const std::vector<Turn>& seededTurns()
{
    static const std::vector<Turn> turns = [] {
        std::vector<Turn> result;
        std::mt19937_64 rng(20260101);
        std::uniform_real_distribution<double> draw(0.0, 1.0);
        while (result.size() < 256) {
            const int plies = static_cast<int>(result.size() % 16);
            if (auto state = tilvora::testing::randomComputerTurn(rng, plies))
                result.push_back({*state, draw(rng)});
        }
        return result;
    }();
    return turns;
}

void chooseAtLevel(benchmark::State& bench, tilvora::ComputerLevel level)
{
    std::vector<Turn> turns = seededTurns();
    std::size_t next = 0;
    for (auto _ : bench) {
        Turn& turn = turns[next];
        benchmark::DoNotOptimize(tilvora::chooseComputerMove(turn.state, level, turn.r));
        next = (next + 1) % turns.size();
    }
    bench.SetItemsProcessed(bench.iterations());
}

void BM_ChooseComputerMoveLevel1(benchmark::State& bench)
{
    chooseAtLevel(bench, tilvora::ComputerLevel::Level1);
}

void BM_ChooseComputerMoveLevel2(benchmark::State& bench)
{
    chooseAtLevel(bench, tilvora::ComputerLevel::Level2);
}

}  // namespace

// Repeated, so that the median stands beside the target.
BENCHMARK(BM_ChooseComputerMoveLevel1)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_ChooseComputerMoveLevel2)->Repetitions(10)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
