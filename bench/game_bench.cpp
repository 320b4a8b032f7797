// A whole game and its deal, through the real controller with a host that does nothing.

#include "model/random.h"
#include "play/deal.h"
#include "sim/self_play.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using tilvora::sim::GameRandom;
using tilvora::sim::PlayerKind;
using tilvora::sim::SelfPlay;
using tilvora::sim::Totals;

// The shuffle of 28 cards into their slots.
void BM_Shuffle(benchmark::State& bench)
{
    GameRandom random;
    random.seed(1);
    for (auto _ : bench)
        benchmark::DoNotOptimize(tilvora::shuffledSlots(random));
    bench.SetItemsProcessed(bench.iterations());
}

// Setting up the generator for one deal: the desktop game's reseed, which mixes the clock's
// value with fresh entropy into a Mersenne Twister, against self-play's seed of its own
// generator from the game's number.
void BM_ReseedForADeal(benchmark::State& bench)
{
    tilvora::SeededRandom random;
    double value = 2026.0 / 61;
    for (auto _ : bench) {
        random.reseed(value);
        benchmark::DoNotOptimize(random.next());
        value += 1e-9;
    }
    bench.SetItemsProcessed(bench.iterations());
}

void BM_SeedSelfPlayGenerator(benchmark::State& bench)
{
    GameRandom random;
    std::uint64_t index = 0;
    for (auto _ : bench) {
        random.seed(tilvora::sim::gameSeed(1, index++));
        benchmark::DoNotOptimize(random.next());
    }
    bench.SetItemsProcessed(bench.iterations());
}

// The deal and the opening as the program start runs them again: settings read, 28 cards
// shuffled and dealt, the 0-0 card laid and the turn handed on. A level entry asks for it
// without recording the game it drops. The deals are ones that open no pass notice, which
// would hold the menus.
void BM_DealAndOpening(benchmark::State& bench)
{
    tilvora::sim::QuietHost host;
    tilvora::MemoryStorage storage;
    GameRandom random;
    tilvora::Controller controller(host, storage, random, {}, {});
    controller.start();
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t seed = 0; seeds.size() < 256; ++seed) {
        random.seed(seed);
        controller.menu(tilvora::MenuCommand::ComputerLevel1);
        if (controller.model().mainEnabled)
            seeds.push_back(seed);
        else
            controller.clickPassOk();
    }
    std::size_t next = 0;
    for (auto _ : bench) {
        random.seed(seeds[next]);
        if (controller.menu(tilvora::MenuCommand::ComputerLevel1).ignored) {
            bench.SkipWithError("the level entry was refused");
            break;
        }
        benchmark::DoNotOptimize(controller.state().activeNumber);
        next = (next + 1) % seeds.size();
    }
    bench.SetItemsProcessed(bench.iterations());
}

// One whole game, dealt to its end, of the computer at the given level against the first-fit
// player: what tilvora-sim does per game on one thread.
void BM_WholeGame(benchmark::State& bench)
{
    using tilvora::ComputerLevel;
    SelfPlay seat(bench.range(0) == 1 ? ComputerLevel::Level1 : ComputerLevel::Level2,
                  PlayerKind::FirstFit);
    Totals totals;
    std::uint64_t index = 0;
    for (auto _ : bench) {
        if (!seat.play(3, index++, totals)) {
            bench.SkipWithError(seat.error().c_str());
            break;
        }
    }
    bench.SetItemsProcessed(bench.iterations());
    bench.counters["cardsLaidPerGame"] = static_cast<double>(totals.cardsLaid)
                                         / static_cast<double>(totals.games ? totals.games : 1);
}

}  // namespace

BENCHMARK(BM_Shuffle)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReseedForADeal)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SeedSelfPlayGenerator)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DealAndOpening)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WholeGame)->Arg(1)->Arg(2)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
