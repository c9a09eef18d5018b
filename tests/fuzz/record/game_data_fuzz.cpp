// Fuzz target for the player record's loader and repair: any stored text must load without a
// crash or undefined behaviour, come out inside the ranges the game uses, and reload unchanged
// once saved. Built for libFuzzer with clang, or with mutation_driver.cpp by any compiler.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <string>

#include "data/game_data_ranges.h"
#include "data/game_data_store.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/prefs/memory_preference_store.h"

namespace {

void Require(bool ok, const char* what, const std::string& text) {
    if (ok) return;
    std::fprintf(stderr, "game_data_fuzz: %s\ninput: %s\n", what, text.c_str());
    std::abort();
}

struct Setup {
    Setup() {
        engine::Resources::SetRoots({BRASSWICK_FUZZ_CONTENT_DIR});
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        engine = std::make_unique<engine::Engine>();
    }
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Brasswick;
    static Setup setup;  // one engine and content for the whole run
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::MemoryPreferenceStore store;
    store.SetString(GameDataStore::kKey, text);
    const std::optional<GameData> loaded = GameDataStore::Read(store);
    Require(loaded.has_value() == !text.empty(), "a stored text gave no record", text);
    if (!loaded) return 0;

    GameData record = *loaded;
    Require(ClampGameDataRanges(record).empty(), "a loaded record is outside the ranges", text);
    Require(record.boosterLevel.size() == GameDataDefaults::kBoosterCount, "booster count", text);
    Require(record.currentEquipment.size() == GameDataDefaults::kEquipmentSlotCount, "slot count", text);
    Require(record.GetTotalUpgradeLevelCost() >= 0 && record.GetHighestAndLowestUpgradeCost() >= 0, "price", text);

    // Saved and read again, the record is the same: the repair is done at the first load.
    GameDataStore::Write(store, *loaded);
    const std::optional<GameData> again = GameDataStore::Read(store);
    Require(again.has_value() && *again == *loaded, "a saved record reads back different", text);
    return 0;
}
