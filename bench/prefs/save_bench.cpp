// Saving the player record (a ~50 KB string under one key) must stay well under 1 ms. Reports the
// median and the tail of single saves; the tail is SQLite's automatic checkpoint (every ~1000 log
// pages, with fsyncs), which a Flush at a quiet moment keeps from happening inside a save.
// BRASSWICK_BENCH_DIR chooses the disk (default: the system temp directory).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/sqlite_preference_store.h"

namespace {

namespace fs = std::filesystem;

fs::path MakeScratchDir() {
    const char* base = std::getenv("BRASSWICK_BENCH_DIR");
    std::string pattern =
        ((base ? fs::path(base) : fs::temp_directory_path()) / "brasswick-prefs-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// Two records of the same size that differ, so that no save is skipped as unchanged.
std::string Record(char fill, std::size_t size) {
    std::string s = "{\"coins\":12345,\"list\":[";
    while (s.size() + 2 < size) s += std::string("{\"id\":1,\"level\":") + fill + "},";
    s.back() = ']';
    s += '}';
    return s;
}

void SaveTimes(benchmark::State& state,
               const std::function<void(engine::PreferenceStore&, std::int64_t)>& save) {
    const fs::path dir = MakeScratchDir();
    std::vector<double> micros;
    {
        engine::SqlitePreferenceStore store(dir);
        if (!store.persistent()) state.SkipWithError("store is not persistent");
        std::int64_t i = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            save(store, i++);
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    fs::remove_all(dir);
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
}

void BM_SaveRecord(benchmark::State& state) {
    const std::string records[2] = {Record('3', 50'000), Record('4', 50'000)};
    SaveTimes(state,
              [&](engine::PreferenceStore& s, std::int64_t i) { s.SetString("gamedata", records[i & 1]); });
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(records[0].size()));
}
BENCHMARK(BM_SaveRecord);

// What making a save power-cut safe costs: the checkpoint with its fsyncs.
void BM_SaveRecordAndFlush(benchmark::State& state) {
    const std::string records[2] = {Record('3', 50'000), Record('4', 50'000)};
    SaveTimes(state, [&](engine::PreferenceStore& s, std::int64_t i) {
        s.SetString("gamedata", records[i & 1]);
        s.Flush();
    });
}
BENCHMARK(BM_SaveRecordAndFlush);

void BM_SaveInt(benchmark::State& state) {
    SaveTimes(state, [](engine::PreferenceStore& s, std::int64_t i) { s.SetInt64("coins", i); });
}
BENCHMARK(BM_SaveInt);

}  // namespace

BENCHMARK_MAIN();
