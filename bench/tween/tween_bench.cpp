// 1,000 move tweens running: the tween system's cost per tween per frame, and heap allocations per
// frame once running (the tween system alone, and the whole engine frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

struct Scene {
    engine::Engine engine;
    engine::TweenSystem* tweens = engine::InstallTweens(engine);
    std::vector<engine::GameObject*> objects;

    Scene() {
        for (int i = 0; i < kTweens; ++i) {
            engine::GameObject* g = engine::GameObject::Create("mover");
            objects.push_back(g);
            // Forever, so the count holds however long the benchmark runs.
            engine::Tween::Move(g, {static_cast<float>(i), 1.0f, 2.0f}, 1.0f + 0.001f * i)
                .SetEase(engine::Ease::InOutQuad)
                .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
        }
        engine.Frame(kFrame);  // first update: start values read
    }
};

void BM_TweenSystemUpdate(benchmark::State& state) {
    Scene scene;
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        scene.tweens->Update();
        allocations += bench::AllocationCount() - before;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["ns_per_tween"] =
        benchmark::Counter(frames * kTweens, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_TweenSystemUpdate)->Unit(benchmark::kMicrosecond);

void BM_EngineFrameWithTweens(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < 10; ++i) scene.engine.Frame(kFrame);
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        scene.engine.Frame(kFrame);
        allocations += bench::AllocationCount() - before;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["ns_per_tween"] =
        benchmark::Counter(frames * kTweens, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_EngineFrameWithTweens)->Unit(benchmark::kMicrosecond);

// Steady churn: each frame some tweens finish and as many new ones start, reusing pooled slots.
void BM_StartAndFinishTweens(benchmark::State& state) {
    Scene scene;
    engine::GameObject* g = scene.objects.front();
    // Warm the pool and the running list to their working size.
    for (int i = 0; i < 120; ++i) {
        for (int k = 0; k < 10; ++k) engine::Tween::MoveX(g, 1.0f, 0.1f);
        scene.tweens->Update();
    }
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        for (int k = 0; k < 10; ++k) engine::Tween::MoveX(g, 1.0f, 0.1f);
        scene.tweens->Update();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartAndFinishTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
