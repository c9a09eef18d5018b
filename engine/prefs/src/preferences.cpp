/*
 * Holds the one shared store, created in memory on first use.
 */
#include "engine/prefs/preferences.h"

#include "engine/prefs/memory_preference_store.h"

namespace engine {
namespace {
std::shared_ptr<PreferenceStore>& current() {
    static std::shared_ptr<PreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    return store;
}
}  // namespace

PreferenceStore& Preferences::Current() { return *current(); }

void Preferences::Use(std::shared_ptr<PreferenceStore> store) {
    // Null installs a fresh, empty store. References from Current() may dangle once the old store
    // is released.
    current() = store ? std::move(store) : std::make_shared<MemoryPreferenceStore>();
}

}  // namespace engine
