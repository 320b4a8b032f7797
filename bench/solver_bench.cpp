// The exact solver from the opening of seeded deals, dealt as the game deals them: the core's
// own generator and shuffle, the 0-0 card laid, the other side to move with both ends at 0.

#include "model/random.h"
#include "play/deal.h"
#include "solver/solver.h"
#include "timing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using tilvora::Side;
using tilvora::Solution;
using tilvora::Solver;
using tilvora::SolverPosition;
using tilvora::bench::percentile;
using tilvora::bench::threadMilliseconds;

constexpr std::uint64_t kSeed = 20260101;
constexpr int kDeals = 10000;

// The positions after the opening of `count` deals of one seeded generator.
std::vector<SolverPosition> openings(int count)
{
    tilvora::SeededRandom random(kSeed);
    std::vector<SolverPosition> result;
    result.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Card n of the set's order goes into slot slotOf[n]; card 0 is the 0-0.
        const std::array<int, tilvora::kSlotCount> slotOf = tilvora::shuffledSlots(random);
        SolverPosition position;
        for (int card = 1; card < tilvora::kCardCount; ++card)
            position.hands[tilvora::ownerOf(slotOf[card])] |= tilvora::cardBit(card);
        position.activeNumber = {0, 0};
        position.toMove = tilvora::opponentOf(tilvora::ownerOf(slotOf[0]));
        result.push_back(position);
    }
    return result;
}

// Per deal: `setUp` (untimed) gives the position to ask, then `ask` is timed on this thread's
// processor time. Reports the spread of the times and the positions the asks visited.
template <typename SetUp, typename Ask>
void timeEachDeal(benchmark::State& bench, const char* name, int count, SetUp setUp, Ask ask)
{
    const std::vector<SolverPosition> deals = openings(count);
    Solver solver;
    std::vector<double> milliseconds;
    milliseconds.reserve(deals.size());
    int playerWins = 0;
    std::uint64_t positions = 0;
    for (auto _ : bench) {
        milliseconds.clear();
        playerWins = 0;
        positions = 0;
        for (const SolverPosition& deal : deals) {
            bench.PauseTiming();
            const SolverPosition asked = setUp(solver, deal);
            const std::uint64_t before = solver.positionsVisited();
            bench.ResumeTiming();
            const double start = threadMilliseconds();
            const Side winner = ask(solver, asked);
            milliseconds.push_back(threadMilliseconds() - start);
            positions += solver.positionsVisited() - before;
            playerWins += winner == Side::Player ? 1 : 0;
        }
    }
    double total = 0;
    for (double ms : milliseconds)
        total += ms;
    const double median = percentile(milliseconds, 0.5);
    const double p90 = percentile(milliseconds, 0.90);
    const double p99 = percentile(milliseconds, 0.99);
    const double slowest = *std::max_element(milliseconds.begin(), milliseconds.end());
    const double perDeal = static_cast<double>(positions) / static_cast<double>(deals.size());
    const double perSecond = static_cast<double>(positions) / (total / 1000.0);
    bench.counters["median_ms"] = median;
    bench.counters["p90_ms"] = p90;
    bench.counters["p99_ms"] = p99;
    bench.counters["max_ms"] = slowest;
    bench.counters["positions_per_deal"] = perDeal;
    bench.counters["positions_per_s"] = perSecond;
    std::printf("%s, %zu deals: median %.3f ms, 90th percentile %.3f ms, 99th percentile %.3f ms, "
                "slowest %.3f ms, %.0f positions a deal, %.3g positions/s; the player wins %d\n",
                name, deals.size(), median, p90, p99, slowest, perDeal, perSecond, playerWins);
}

SolverPosition theDeal(Solver&, const SolverPosition& deal)
{
    return deal;
}

// The outcome of the opening on a table cleared first, as for a new game (the clearing timed).
void BM_SolveOpening(benchmark::State& bench)
{
    timeEachDeal(bench, "the winner from the opening", kDeals, theDeal,
                 [](Solver& solver, const SolverPosition& p) {
                     solver.clear();
                     return solver.winner(p);
                 });
}

// The outcome of every move from the opening, as a move's advice asks it, on a cleared table.
void BM_SolveEveryOpeningMove(benchmark::State& bench)
{
    timeEachDeal(bench, "every move from the opening", kDeals / 5, theDeal,
                 [](Solver& solver, const SolverPosition& p) {
                     solver.clear();
                     return solver.solve(p).winner;
                 });
}

// Asked again one move later with the table kept: every move of the other side after the
// opening side's first best move.
void BM_SolveAgainAfterOneMove(benchmark::State& bench)
{
    timeEachDeal(
        bench, "every move after one move, the table kept", kDeals / 5,
        [](Solver& solver, const SolverPosition& deal) {
            solver.clear();
            const Solution first = solver.solve(deal);
            for (const tilvora::MoveOutcome& outcome : first.outcomes()) {
                if (outcome.winner == first.winner)
                    return tilvora::afterMove(deal, outcome.move);
            }
            return deal;
        },
        [](Solver& solver, const SolverPosition& p) { return solver.solve(p).winner; });
}

}  // namespace

BENCHMARK(BM_SolveOpening)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveEveryOpeningMove)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveAgainAfterOneMove)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
