// Drawing cost without a GPU (the counting renderer batches exactly as the GL one does): draw calls
// per frame of the effects demo and of a crowd of soldiers, the CPU time of a frame, and heap
// allocations per frame once everything is warm (the goal is none).
#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_counter.h"
#include "engine/anim/register.h"
#include "engine/core/device.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/render/camera.h"
#include "engine/render/decals.h"
#include "engine/render/directional_light.h"
#include "engine/render/register.h"
#include "engine/render/text_label.h"
#include "engine/render/virtual_camera.h"

namespace {

// Each benchmark function builds its own World, and the library may call that function several
// times while settling on an iteration count, so set-up and warm-up are repeated outside the timed
// loop.
struct World {
    std::unique_ptr<engine::Engine> engine;
    engine::Renderer* renderer = nullptr;

    World() {
        // Only errors are printed, to keep other messages out of the results. The view need not
        // end in a null character, hence the explicit length in the format.
        engine::Log::SetSink([](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) std::fprintf(stderr, "error: %.*s\n", static_cast<int>(m.size()), m.data());
        });
        engine::Resources::SetRoots({BRASSWICK_CONTENT_DIR, BRASSWICK_GENERATED_CONTENT_DIR});
        // Held by pointer so that construction waits until the log sink and content roots are set;
        // a plain member would be built before this constructor's body runs.
        engine = std::make_unique<engine::Engine>();
        engine::Device::SetScreenSize(540, 960);
        engine::RegisterGeometryComponents();
        engine::InstallAnim(*engine);
        renderer = engine::InstallRender(*engine, engine::RenderMode::Counting);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
    }
};

void Measure(benchmark::State& state, World& world) {
    // 120 frames are two simulated seconds. They must run before the allocation count is read, or
    // their allocations would be charged to the measured frames.
    world.Frames(120);  // pools, atlases and caches settle
    const uint64_t before = bench::AllocationCount();
    uint64_t frames = 0;
    for (auto _ : state) {
        world.engine->Frame(1.0f / 60.0f);
        ++frames;
    }
    // Read once after the loop, so draw calls and instances describe the final frame, while
    // allocations are averaged over all timed frames.
    const auto& stats = world.renderer->stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}

void BM_EffectsDemoFrame(benchmark::State& state) {
    World world;
    engine::SceneManager::LoadScene("EffectsDemo");
    Measure(state, world);
}
BENCHMARK(BM_EffectsDemoFrame)->Unit(benchmark::kMicrosecond);

// Soldiers with blob shadows and a damage number each, followed by a virtual camera.
void BM_SoldierCrowdFrame(benchmark::State& state) {
    World world;
    const engine::GameObject* soldier = engine::Resources::LoadPrefab("Rigs/Soldier");
    if (!soldier) {
        state.SkipWithError("Rigs/Soldier is missing");
        return;
    }
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    (void)camera;
    engine::GameObject::Create("Sun")->AddComponent<engine::DirectionalLight>();
    const int count = static_cast<int>(state.range(0));
    engine::GameObject* first = nullptr;
    for (int i = 0; i < count; ++i) {
        auto* unit = engine::GameObject::Create("Unit");
        // Rows of 20, 1.5 apart, starting at x = -15. Unit 45 has column 5 and, by integer
        // division, row 2, which puts it at x = -7.5, z = 3.
        unit->transform().SetPosition({static_cast<float>(i % 20) * 1.5f - 15.0f, 0, static_cast<float>(i / 20) * 1.5f});
        unit->AddComponent<engine::BlobShadow>();
        engine::Instantiate(soldier, &unit->transform());
        auto* number = engine::GameObject::Create("Damage");
        number->transform().SetParent(&unit->transform(), false);
        number->transform().SetLocalPosition({0, 1.8f, 0});
        // The number cycles through 10 to 99, so every label is three characters long: unit 0
        // shows -10, unit 89 shows -99 and unit 90 shows -10 again.
        number->AddComponent<engine::TextLabel>()->text = "-" + std::to_string(10 + i % 90);
        if (!first) first = unit;
    }
    auto* rig = engine::GameObject::Create("Follow")->AddComponent<engine::VirtualCamera>();
    rig->follow = first;
    rig->lookAt = first;
    Measure(state, world);
}
// The argument is the unit count read through state.range(0): 50 fills two and a half rows, 300
// fills fifteen.
BENCHMARK(BM_SoldierCrowdFrame)->Arg(50)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
