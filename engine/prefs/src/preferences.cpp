#include "engine/prefs/preferences.h"

#include "engine/core/engine.h"
#include "engine/prefs/memory_preference_store.h"

namespace engine {
namespace {
// Each running game reads and writes its own store (its own data directory).
struct InstalledStore {
    std::shared_ptr<PreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
};
}  // namespace

PreferenceStore& Preferences::Current() { return *EngineLocal<InstalledStore>().store; }

void Preferences::Use(std::shared_ptr<PreferenceStore> store) {
    EngineLocal<InstalledStore>().store = store ? std::move(store) : std::make_shared<MemoryPreferenceStore>();
}

}  // namespace engine
