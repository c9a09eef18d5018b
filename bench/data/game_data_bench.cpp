// Saving and loading a well-played record: 200 weapons, the whole battle pass and achievement
// list, 20 city plots, 10 conquest buildings, a squad of 12, every tutorial step. Goal: a save under 1 ms.
// Each benchmark times every operation on its own and reports the median and p99 (in µs) as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

#include "core/core_game.h"
#include "data/data_use_in_game.h"
#include "data/game_data_store.h"
#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/preferences.h"
#include "engine/prefs/sqlite_preference_store.h"

using namespace Brasswick;

namespace {

// Builds the same large record on each call, so the save and load benchmarks work on equal data.
// The content root is set before the record is constructed, since the battle pass and achievement
// lists come filled from its tables.
GameData FullRecord() {
    engine::Resources::SetRoots({BRASSWICK_BENCH_CONTENT_DIR});
    GameData d;
    d.userGold = 1234567;
    d.userDiamond = 4321;
    d.userLevel = 187;
    d.boosterLevel = {120, 95, 240};
    for (int i = 0; i < 200; ++i) d.storageData.Add(static_cast<WeaponType>(i % 11), 1 + i % 3);
    // Slots 0 to 4 take stored entries 0, 7, 14, 21 and 28, so the storage has to be filled first.
    for (int i = 0; i < 5; ++i) {
        d.currentEquipment[i].isLocked = false;
        d.currentEquipment[i].CurrentEquipment = d.storageData.listEquipment[static_cast<size_t>(i * 7)];
    }
    for (int i = 0; i < 20; ++i) d.landDatas.emplace_back(i, 100 * i);
    for (int i = 0; i < 10; ++i) d.conquerDatas.emplace_back(i, 3 * i, "2026-12-23 05:00:00");
    for (int i = 0; i < 8; ++i) d.listAdsItem.push_back({i, 5, i % 5});
    // Half of the required amount leaves the achievements partly done: a requirement of 50 gives a
    // progress of 25.
    for (auto& a : d.listAchievement) a.currentProgress = a.data.REQUIRED / 2;
    // Far into the game: every tutorial step seen, a grown squad, owned skins, used-up rotations.
    for (int t = 0; t <= static_cast<int>(TutType::MERGE_CLOSE); ++t) d.listTut.push_back(static_cast<TutType>(t));
    d.listCharacterData.assign(12, CharacterData{3});
    d.havingBody = "0,1,2,3,4,5,6,7,8,9,10,11";
    d.havingHead = "0,1,2,3,4,5,6,7";
    // Needs at least nine entries in the list; erasing past its end would be undefined.
    d.tempListAlphabetMap.erase(d.tempListAlphabetMap.begin(), d.tempListAlphabetMap.begin() + 9);
    d.tempListBossMap.clear();
    for (auto& r : d.listRaidProgress) r.mapProgress = 2;
    d.endDateToSeconds = 63912470401.0;
    d.questStats.nextDateToSeconds = 63912470402.0;
    // Stops the program rather than time a record that is much smaller than intended.
    if (d.listBPSlot.size() < 30 || d.listAchievement.empty()) std::abort();  // tables missing
    return d;
}

double Microseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Sorts the caller's samples in place and reads the figures by index. With 200 samples the median
// is entry 100 and the p99 entry 198. No samples means no counters, as there would be no entry to
// read.
void Report(benchmark::State& state, std::vector<double>& samples, size_t bytes) {
    if (samples.empty()) return;
    std::sort(samples.begin(), samples.end());
    state.counters["median_us"] = samples[samples.size() / 2];
    state.counters["p99_us"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
    state.counters["bytes"] = static_cast<double>(bytes);
}

// Times each call of op with its own clock readings, so storing the sample stays outside the
// measured span. The duration goes to the library in seconds, 250 µs as 0.00025, which counts only
// if the benchmark is registered with UseManualTime.
template <class Op>
void TimeEach(benchmark::State& state, Op op, size_t bytes) {
    std::vector<double> samples;
    samples.reserve(4096);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        op();
        const double us = Microseconds(std::chrono::steady_clock::now() - start);
        state.SetIterationTime(us * 1e-6);
        samples.push_back(us);
    }
    Report(state, samples, bytes);
}

void BM_SerializeRecord(benchmark::State& state) {
    engine::Engine engine;  // the record store and content caches are the engine's
    CoreGame::DEV() = false;  // no log lines inside the timed loops
    const GameData d = FullRecord();
    const size_t bytes = GameDataStore::ToText(d).size();
    TimeEach(state, [&] { benchmark::DoNotOptimize(GameDataStore::ToText(d)); }, bytes);
}

void BM_SaveToMemoryStore(benchmark::State& state) {
    engine::Engine engine;  // the record store and content caches are the engine's
    CoreGame::DEV() = false;  // no log lines inside the timed loops
    auto store = std::make_shared<engine::MemoryPreferenceStore>();
    engine::Preferences::Use(store);
    DataUseInGame::gameData() = std::make_unique<GameData>(FullRecord());
    const size_t bytes = GameDataStore::ToText(*DataUseInGame::gameData()).size();
    TimeEach(state, [] { DataUseInGame::SaveData(); }, bytes);
    engine::Preferences::Use(nullptr);
}

void BM_SaveToSqliteStore(benchmark::State& state) {
    engine::Engine engine;  // the record store and content caches are the engine's
    CoreGame::DEV() = false;  // no log lines inside the timed loops
    const auto dir = std::filesystem::temp_directory_path() / ("brasswick_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        auto store = std::make_shared<engine::SqlitePreferenceStore>(dir);
        engine::Preferences::Use(store);
        DataUseInGame::gameData() = std::make_unique<GameData>(FullRecord());
        const size_t bytes = GameDataStore::ToText(*DataUseInGame::gameData()).size();
        TimeEach(state, [] { DataUseInGame::SaveData(); }, bytes);
        engine::Preferences::Use(nullptr);
    }
    std::filesystem::remove_all(dir);
}

void BM_LoadFromMemoryStore(benchmark::State& state) {
    engine::Engine engine;  // the record store and content caches are the engine's
    CoreGame::DEV() = false;  // no log lines inside the timed loops
    auto store = std::make_shared<engine::MemoryPreferenceStore>();
    engine::Preferences::Use(store);
    const GameData d = FullRecord();
    GameDataStore::Write(*store, d);
    DataUseInGame::LoadData();  // first load fills the table caches
    const size_t bytes = store->GetString(GameDataStore::kKey).size();
    TimeEach(state, [] { DataUseInGame::LoadData(); }, bytes);
    if (!(*DataUseInGame::gameData() == d)) state.SkipWithError("loaded record differs");
    engine::Preferences::Use(nullptr);
}

}  // namespace

// Manual time makes the library choose its iteration count from the durations TimeEach hands over.
// Each repetition runs the whole function again, with its own samples and counters.
BENCHMARK(BM_SerializeRecord)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_SaveToMemoryStore)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_SaveToSqliteStore)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_LoadFromMemoryStore)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
