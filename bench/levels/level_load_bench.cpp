// Loading "Gameplay" with a level, from documents on disk to a walkable navigation mesh: the scene,
// the level object, its tint and the squad placed. Goal: under 100 ms. Caches are dropped before
// every load, so each one reads and parses its documents as the first load after start does.
// Reports the median and p99 (ms) of every load as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "app/game_entry.h"
#include "data/data_use_in_game.h"
#include "engine/anim/register.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/nav/nav_system.h"
#include "engine/nav/register.h"
#include "engine/physics/register.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/preferences.h"
#include "engine/render/material.h"
#include "engine/render/register.h"
#include "engine/ui/register.h"
#include "levels/manager_gameplay.h"

using namespace Brasswick;

namespace {

void Setup() {
    static const bool done = [] {
        engine::Resources::SetRoots({BRASSWICK_BENCH_CONTENT_DIR});
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        RegisterGameComponents();
        return true;
    }();
    (void)done;
}

void BM_LoadGameplayWithLevel(benchmark::State& state) {
    Setup();
    const int userLevel = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine::Preferences::Use(std::make_shared<engine::MemoryPreferenceStore>());  // the engine's own record
    engine::InstallNav(engine);
    engine::InstallPhysics(engine);
    DataUseInGame::LoadData();
    std::vector<double> samples;
    for (auto _ : state) {
        DataUseInGame::gameData()->userLevel = userLevel;
        if (userLevel >= 40) DataUseInGame::gameData()->tempListAlphabetMap = {"map40"};  // far into the rotation
        engine::Resources::ClearCache();
        engine::ClearMaterialCache();
        const auto start = std::chrono::steady_clock::now();
        engine::SceneManager::LoadScene("Gameplay");
        engine.Frame(1.0f / 60.0f);
        engine::NavSystem::Current()->BuildPendingSurfaces();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!ManagerGameplay::Instance() || !ManagerGameplay::Instance()->mapData || !engine::NavSystem::Current()->hasMesh()) {
            state.SkipWithError("the level did not load");
            break;
        }
        state.SetIterationTime(ms * 1e-3);
        samples.push_back(ms);
    }
    if (!samples.empty()) {
        std::sort(samples.begin(), samples.end());
        state.counters["median_ms"] = samples[samples.size() / 2];
        state.counters["p99_ms"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
        state.SetLabel(ManagerGameplay::Instance()->loadedChoice().mapName);
    }
    engine.Shutdown();
}

}  // namespace

// Level 1 (the first map), a normal level, a bonus, a raid, a boss, and a late normal level.
BENCHMARK(BM_LoadGameplayWithLevel)->Arg(1)->Arg(2)->Arg(4)->Arg(5)->Arg(7)->Arg(48)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

BENCHMARK_MAIN();
