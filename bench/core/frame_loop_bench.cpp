// The frame loop with 10,000 active objects, one behaviour each: time per object per frame, and
// heap allocations per frame in steady state (the loop itself must allocate nothing).
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "core/core_game.h"
#include "core/manager_timer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace {

// A typical small behaviour: reads time, moves its object a little.
class Drifter : public engine::Component {
public:
    float phase = 0;
    void Update() override {
        phase += engine::Time::deltaTime();
        if (phase > 1) phase -= 1;
        glm::vec3 p = transform().localPosition();
        p.x += 0.001f * phase;
        transform().SetLocalPosition(p);
    }
    unsigned frameHooks() const override { return kUpdate; }
};

void BM_FrameLoop(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("Unit")->AddComponent<Drifter>();
    auto* driver = engine::GameObject::Create("Driver")->AddComponent<Brasswick::CoreGame>();
    (void)driver;
    Brasswick::ManagerTimer timers;
    timers.Set("Idle", 1e9);
    for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60);  // warm up: Start calls, first growths

    uint64_t frames = 0;
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        engine.Frame(1.0f / 60);
        ++frames;
    }
    const uint64_t allocations = bench::AllocationCount() - before;
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(frames) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_FrameLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
