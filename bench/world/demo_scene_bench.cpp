// The demo scene as the game runs it, headless: 50 rigged characters wandering the level. The
// renderer counts its batches (one draw call each) without GL; the frame time is everything but
// the GPU: navigation, animation of the rigs, cameras and the draw queue.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include "engine/anim/register.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/nav/register.h"
#include "engine/render/register.h"

namespace world_bench {
namespace {

void BM_WorldDemoFrame(benchmark::State& state) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Resources::SetRoots({BRASSWICK_BENCH_CONTENT_DIR});
    engine::Engine engine;
    engine::RegisterGeometryComponents();
    engine::RegisterNavComponents();
    engine::InstallNav(engine);
    engine::InstallAnim(engine);
    engine::Renderer* renderer = engine::InstallRender(engine, engine::RenderMode::Counting);
    engine::SceneManager::LoadScene("WorldDemo");
    if (engine::SceneManager::ActiveSceneName() != "WorldDemo") state.SkipWithError("the demo scene did not load");
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60.0f);
    int most = 0;
    double calls = 0, instances = 0;
    const uint64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        engine.Frame(1.0f / 60.0f);
        most = std::max(most, renderer->stats().drawCalls);
        calls += renderer->stats().drawCalls;
        instances += renderer->stats().instances;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - allocationsBefore) / n;
    state.counters["draw_calls"] = calls / n;
    state.counters["draw_calls_max"] = most;
    state.counters["instances"] = instances / n;
    engine.Shutdown();
    engine::Resources::ClearCache();
}
BENCHMARK(BM_WorldDemoFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace world_bench
