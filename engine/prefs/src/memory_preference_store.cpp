/*
 * Holds preferences in a map that lasts as long as the object, so no write is refused and Store
 * returns a default, successful status.
 */
#include "engine/prefs/memory_preference_store.h"

namespace engine {

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

const PreferenceValue* MemoryPreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

WriteStatus MemoryPreferenceStore::Store(std::string_view key, PreferenceValue value) {
    // Searching by view first means overwriting builds no key string.
    if (auto it = values_.find(key); it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
    return {};
}

}  // namespace engine
