// Frames of "Gameplay" with the home screen on: idle at home after its entrance, and a running
// bonus timer (its label, fill and countdown every frame). Goal: no heap allocation per frame.
// Reports allocations per frame as a counter.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "app/game_entry.h"
#include "core/manager_event.h"
#include "data/data_use_in_game.h"
#include "engine/anim/register.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/nav/register.h"
#include "engine/physics/register.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui.h"
#include "home/ui_controller.h"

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

void RunHomeFrames(benchmark::State& state, bool bonusTimer) {
    Setup();
    engine::Engine engine;
    engine::Preferences::Use(std::make_shared<engine::MemoryPreferenceStore>());  // the engine's own record
    engine::InstallNav(engine);
    engine::InstallPhysics(engine);
    engine::InstallAnim(engine);
    engine::InstallInput(engine);
    engine::InstallTweens(engine);
    engine::InstallUi(engine, false, 1080, 1920);
    DataUseInGame::LoadData();
    DataUseInGame::gameData()->currentTut = TutType::NONE;
    engine::SceneManager::LoadScene("Gameplay");
    constexpr float kFrame = 1.0f / 60.0f;
    for (int i = 0; i < 180; ++i) engine.Frame(kFrame);  // the entrance and its slides
    UIController* home = UIController::instance();
    if (!home) {
        state.SkipWithError("no home screen in Gameplay");
        return;
    }
    if (bonusTimer) {
        home->time = 1e6f;  // runs for the whole benchmark
        ManagerEvent::RaiseEvent(EventCMD::EVENT_BONUS_GAME_START);
    }
    for (int i = 0; i < 120; ++i) engine.Frame(kFrame);  // warm-up: pools and caches grown
    const uint64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        engine.Frame(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames) : 0.0;
    engine.Shutdown();
}

void BM_HomeIdleFrame(benchmark::State& state) { RunHomeFrames(state, false); }
void BM_BonusTimerFrame(benchmark::State& state) { RunHomeFrames(state, true); }

}  // namespace

BENCHMARK(BM_HomeIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BonusTimerFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
