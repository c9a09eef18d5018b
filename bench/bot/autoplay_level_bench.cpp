// A whole headless level played by the bot, from the program's start on a fresh record: the loading
// screen, the consent popup, level 1 walked, fought and won, and the results claimed. Reports how
// many simulated seconds pass per wall-clock second (goal: as fast as the processor allows; the
// fixed 1/60 s frame keeps the run the same on any machine) and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "allocation_counter.h"
#include "app/game_entry.h"
#include "bot/autoplay.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/prefs/memory_preference_store.h"
#include "headless_game.h"

using namespace Brasswick;

namespace {

void BM_AutoplayLevelOne(benchmark::State& state) {
    engine::Resources::SetRoots({BRASSWICK_BENCH_CONTENT_DIR});
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    RegisterGameComponents();
    const auto dir = std::filesystem::temp_directory_path() / ("brasswick_bench_bot_" + std::to_string(::getpid()));
    std::FILE* lines = std::tmpfile();
    double simSeconds = 0, wallSeconds = 0, levelSeconds = 0;
    uint64_t frames = 0, allocations = 0;
    int wins = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        {
            engine::Engine engine;
            AutoplaySystem* bot = bench::StartAutoplayGame(engine, dir.string(), std::make_shared<engine::MemoryPreferenceStore>(), lines);

            const uint64_t allocationsBefore = bench::AllocationCount();
            const auto start = std::chrono::steady_clock::now();
            uint64_t runFrames = 0;
            while (!QuitRequested() && runFrames < 60 * 700) {
                engine.Frame(1.0f / 60.0f);
                ++runFrames;
            }
            wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            allocations += bench::AllocationCount() - allocationsBefore;
            frames += runFrames;
            simSeconds += runFrames / 60.0;
            levelSeconds += bot->lastResult().simSeconds;
            wins += bot->lastResult().win ? 1 : 0;
            StopGame(engine);
            engine.Shutdown();
        }
    }
    std::fclose(lines);
    std::filesystem::remove_all(dir);
    const double runs = static_cast<double>(state.iterations());
    state.counters["sim_s_per_wall_s"] = wallSeconds > 0 ? simSeconds / wallSeconds : 0;
    state.counters["level_sim_s"] = levelSeconds / runs;
    state.counters["frames"] = static_cast<double>(frames) / runs;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["wins"] = wins / runs;
}
BENCHMARK(BM_AutoplayLevelOne)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
