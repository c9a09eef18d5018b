// A fight frame: navigation, physics sensors and queries together, against 1 ms on one core.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include "fight_frame.h"

namespace world_bench {
namespace {

void RunFight(benchmark::State& state, bool queries, bool colliders = true) {
    FightFrame fight(queries, colliders);
    const FightStats start = fight.stats();
    double avoiding = 0, rays = 0, overlaps = 0, pairs = 0;
    const uint64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        fight.Frame();
        avoiding += fight.nav()->lastFrame().avoiding;
        rays += fight.stats().rayHits;
        overlaps += fight.stats().overlapHits;
        pairs += fight.stats().sensorPairs;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - allocationsBefore) / n;
    state.counters["units"] = fight.units();
    state.counters["avoiding"] = avoiding / n;
    state.counters["ray_hits"] = rays / n;
    state.counters["overlap_hits"] = overlaps / n;
    state.counters["sensor_events"] = static_cast<double>(fight.stats().enters + fight.stats().exits - start.enters - start.exits) / n;
    state.counters["sensor_pairs"] = pairs / n;  // enemy bodies inside sensors, on average
    // Units standing in each other after the run (bodies of radius 0.4 each): the crowd's spacing,
    // so that a cheaper crowd that lets them pile up shows here.
    state.counters["overlapping_units"] = fight.PairsCloserThan(0.6f);
}

// 300 agents, 300 sensors, 600 queries.
void BM_FightFrame300(benchmark::State& state) { RunFight(state, true); }
// The same without the queries, and without any collider, to see the share of each.
void BM_FightFrame300_NoQueries(benchmark::State& state) { RunFight(state, false); }
void BM_FightFrame300_NavigationOnly(benchmark::State& state) { RunFight(state, false, false); }
// A fixed count of frames, not a minimum time: the fight changes as it goes (squads meet and part),
// so runs that stopped after different numbers of frames would average different stretches of it
// and could not be compared. Each run covers the same 20 s after the same warm-up.
constexpr int kFightFrames = 1200;
BENCHMARK(BM_FightFrame300)->Unit(benchmark::kMillisecond)->Iterations(kFightFrames);
BENCHMARK(BM_FightFrame300_NoQueries)->Unit(benchmark::kMillisecond)->Iterations(kFightFrames);
BENCHMARK(BM_FightFrame300_NavigationOnly)->Unit(benchmark::kMillisecond)->Iterations(kFightFrames);

}  // namespace
}  // namespace world_bench

BENCHMARK_MAIN();
