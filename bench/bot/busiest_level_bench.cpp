// The busiest normal level (most placed and final-fight enemies, chosen from the level documents),
// played headless by the bot from a record at the player level that reaches it: start-up, home,
// the level walked, fought and won, and the results claimed. Goals: a fight frame of game logic,
// physics and navigation within 1 ms, and no heap allocation per fight frame once the pools are
// warm. Reports the heaviest and mean fight frame (ms; the whole frame, counted rendering and UI
// included), the allocations per fight frame after the first seconds of fighting, and the
// simulated seconds per wall-clock second of the whole run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "allocation_counter.h"
#include "app/game_entry.h"
#include "bot/autoplay.h"
#include "busiest_level.h"
#include "data/game_data_defaults.h"
#include "data/game_data_store.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/prefs/memory_preference_store.h"
#include "fight_watch.h"
#include "home/booster_prices.h"
#include "headless_game.h"

using namespace Brasswick;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmFightFrames = 3 * 60;  // pools grow over the first seconds of fighting
constexpr uint64_t kFrameLimit = 60 * 900;
constexpr int kBoostsPerLevel = 6;

void BM_AutoplayBusiestLevel(benchmark::State& state) {
    engine::Resources::SetRoots({BRASSWICK_BENCH_CONTENT_DIR});
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    RegisterGameComponents();
    const bench::LevelPick pick =
        bench::PickBusiestLevel(std::string(BRASSWICK_BENCH_CONTENT_DIR) + "/Map", GameDataDefaults::AlphabetMaps());
    if (pick.mapName.empty()) {
        state.SkipWithError("no normal level document could be read");
        return;
    }
    const auto dir = std::filesystem::temp_directory_path() / ("brasswick_bench_busiest_" + std::to_string(::getpid()));
    std::FILE* lines = std::tmpfile();
    double simSeconds = 0, wallSeconds = 0, levelSeconds = 0, maxMs = 0, meanMs = 0, allocsPerFrame = 0;
    double fightFrames = 0, allocatingFrames = 0;
    int wins = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto store = std::make_shared<engine::MemoryPreferenceStore>();
        GameData record;
        record.userLevel = pick.userLevel;
        record.tempListAlphabetMap = pick.rotation;
        // A player this far has bought boosters along the way: about one of each per level played,
        // which also gives the squad a member per level, as the heaviest fights have.
        const int boosts = kBoostsPerLevel * pick.userLevel;
        for (int& level : record.boosterLevel) level = boosts;
        record.hpScale = record.damageScale = 1.0f + BoosterPrices::kScaleStep * static_cast<float>(boosts - 1);
        record.listCharacterData.assign(static_cast<size_t>(boosts), CharacterData{1});
        GameDataStore::Write(*store, record);
        {
            engine::Engine engine;
            AutoplaySystem* bot = bench::StartAutoplayGame(engine, dir.string(), store, lines);

            bench::FightFrames fight(kWarmFightFrames);
            const auto start = std::chrono::steady_clock::now();
            uint64_t runFrames = 0;
            while (!QuitRequested() && runFrames < kFrameLimit) {
                const uint64_t allocationsBefore = bench::AllocationCount();
                const auto frameStart = std::chrono::steady_clock::now();
                engine.Frame(kFrame);
                const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count();
                const uint64_t allocations = bench::AllocationCount() - allocationsBefore;
                // Judged after the frame: the frame that ends a fight still did its work.
                if (bench::SquadIsFighting()) fight.Add(ms, allocations);
                ++runFrames;
            }
            wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            simSeconds += static_cast<double>(runFrames) * kFrame;
            levelSeconds += bot->lastResult().simSeconds;
            wins += bot->lastResult().win ? 1 : 0;
            if (fight.maxMs() > maxMs) maxMs = fight.maxMs();
            meanMs += fight.meanMs();
            allocsPerFrame += fight.allocationsPerFrame();
            fightFrames += fight.frames();
            allocatingFrames += fight.framesThatAllocated();
            StopGame(engine);
            engine.Shutdown();
        }
    }
    std::fclose(lines);
    std::filesystem::remove_all(dir);
    const double runs = static_cast<double>(state.iterations());
    state.SetLabel(pick.mapName + " at level " + std::to_string(pick.userLevel) + ", " + std::to_string(pick.enemies) + " enemies");
    state.counters["sim_s_per_wall_s"] = wallSeconds > 0 ? simSeconds / wallSeconds : 0;
    state.counters["level_sim_s"] = levelSeconds / runs;
    state.counters["fight_frames"] = fightFrames / runs;
    state.counters["fight_max_ms"] = maxMs;
    state.counters["fight_mean_ms"] = meanMs / runs;
    state.counters["fight_allocs_per_frame"] = allocsPerFrame / runs;
    state.counters["fight_frames_allocating"] = allocatingFrames / runs;
    state.counters["wins"] = wins / runs;
}
BENCHMARK(BM_AutoplayBusiestLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
