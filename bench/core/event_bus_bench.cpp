// The event bus: the cost of one raise with 200 listeners spread round-robin over the commands,
// the old single-list bus next to the per-command one, and heap allocations per raise (must be 0
// for the int and pointer payloads the game raises often). The old bus's cost is its walk over
// all 200 registrations, whatever the number of commands they are spread over.
//   bench_event_bus --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "allocation_counter.h"
#include "core/event_bus.h"
#include "core/event_payload_types.h"
#include "core/manager_event.h"
#include "data/end_game_data.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "single_list_bus.h"

namespace {

constexpr int kListeners = 200;

class Tally : public engine::Component {
public:
    long sum = 0;
    void OnEvent(const Brasswick::EventPayload& p) {
        if (const int* v = std::any_cast<int>(&p)) sum += *v;
    }
    void OnAny(const std::any& p) {
        if (const int* v = std::any_cast<int>(&p)) sum += *v;
    }
};

// The commands of the table, in value order.
std::vector<Brasswick::EventCMD> Commands() {
    std::vector<Brasswick::EventCMD> cmds;
    for (int i = 0; i < Brasswick::kEventCmdCount; ++i)
        if (Brasswick::IsEventCmd(static_cast<Brasswick::EventCMD>(i))) cmds.push_back(static_cast<Brasswick::EventCMD>(i));
    return cmds;
}

// Listeners owned by live objects, as in the game: the owner check is part of each call.
std::vector<Tally*> MakeOwners() {
    std::vector<Tally*> owners;
    for (int i = 0; i < kListeners; ++i) owners.push_back(engine::GameObject::Create("L")->AddComponent<Tally>());
    return owners;
}

// The listeners spread round-robin over the commands, on the old single-list bus and on ours.
void ListenOnTheOldBus(bench::SingleListBus& bus, const std::vector<Brasswick::EventCMD>& cmds,
                       const std::vector<Tally*>& owners) {
    for (size_t i = 0; i < owners.size(); ++i) {
        Tally* t = owners[i];
        bus.Add(static_cast<int>(cmds[i % cmds.size()]), t->id(), [t](const std::any& p) { t->OnAny(p); });
    }
}
void ListenOnTheBus(const std::vector<Brasswick::EventCMD>& cmds, const std::vector<Tally*>& owners) {
    for (size_t i = 0; i < owners.size(); ++i)
        Brasswick::ManagerEvent::RegEvent(cmds[i % cmds.size()], owners[i], &Tally::OnEvent);
}

void Report(benchmark::State& state, uint64_t allocs, uint64_t raises) {
    state.counters["allocs_per_raise"] = raises ? static_cast<double>(allocs) / static_cast<double>(raises) : 0;
    state.SetItemsProcessed(static_cast<int64_t>(raises));
}

// Every command raised in turn (some have no listener, as in a frame).
void BM_RaiseEachCommand_SingleList(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    engine::Engine engine;
    const auto cmds = Commands();
    const auto owners = MakeOwners();
    bench::SingleListBus bus;
    ListenOnTheOldBus(bus, cmds, owners);
    const std::any payload = 1;
    size_t next = 0;
    uint64_t raises = 0;
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        bus.Raise(static_cast<int>(cmds[next]), payload);
        next = next + 1 == cmds.size() ? 0 : next + 1;
        ++raises;
    }
    Report(state, bench::AllocationCount() - before, raises);
}
BENCHMARK(BM_RaiseEachCommand_SingleList);

void BM_RaiseEachCommand_PerCommand(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    engine::Engine engine;
    const auto cmds = Commands();
    const auto owners = MakeOwners();
    ListenOnTheBus(cmds, owners);
    Brasswick::EventBus& bus = engine::EngineLocal<Brasswick::EventBus>();
    Brasswick::EventPayload payload = 1;
    size_t next = 0;
    uint64_t raises = 0;
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        payload.SetCommand(cmds[next]);
        bus.Raise(cmds[next], payload);
        next = next + 1 == cmds.size() ? 0 : next + 1;
        ++raises;
    }
    Report(state, bench::AllocationCount() - before, raises);
}
BENCHMARK(BM_RaiseEachCommand_PerCommand);

// One busy command (an enemy's death) raised from game code, payload made at each raise.
void BM_RaiseEnemyDie_SingleList(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    engine::Engine engine;
    const auto cmds = Commands();
    const auto owners = MakeOwners();
    bench::SingleListBus bus;
    ListenOnTheOldBus(bus, cmds, owners);
    int id = 0;
    uint64_t raises = 0;
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        bus.Raise(static_cast<int>(Brasswick::EventCMD::EVENT_ENEMY_DIE), std::any(++id));
        ++raises;
    }
    Report(state, bench::AllocationCount() - before, raises);
}
BENCHMARK(BM_RaiseEnemyDie_SingleList);

void BM_RaiseEnemyDie_PerCommand(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    engine::Engine engine;
    const auto cmds = Commands();
    const auto owners = MakeOwners();
    ListenOnTheBus(cmds, owners);
    int id = 0;
    uint64_t raises = 0;
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        Brasswick::ManagerEvent::RaiseEvent(Brasswick::EventCMD::EVENT_ENEMY_DIE, ++id);
        ++raises;
    }
    Report(state, bench::AllocationCount() - before, raises);
}
BENCHMARK(BM_RaiseEnemyDie_PerCommand);

// A record by value (12 bytes) does not fit std::any's in-place buffer: one allocation per raise.
// Only the once-a-level commands send records by value; the per-frame ones send ints or pointers.
void BM_RaiseRecordByValue_PerCommand(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    engine::Engine engine;
    const auto owners = MakeOwners();
    for (size_t i = 0; i < 4; ++i)
        Brasswick::ManagerEvent::RegEvent(Brasswick::EventCMD::EVENT_CALCULATE_PRIZE, owners[i], &Tally::OnEvent);
    uint64_t raises = 0;
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        Brasswick::ManagerEvent::RaiseEvent(Brasswick::EventCMD::EVENT_CALCULATE_PRIZE, Brasswick::EndGameData{});
        ++raises;
    }
    Report(state, bench::AllocationCount() - before, raises);
}
BENCHMARK(BM_RaiseRecordByValue_PerCommand);

}  // namespace

BENCHMARK_MAIN();
