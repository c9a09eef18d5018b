/*
 * Typed getters and setters over the two operations a concrete store supplies, Find and Store.
 * Setters hand over an int64, a double or a string, and getters ask for exactly that type back, so
 * a missing key and a value of another type both give the default.
 */
#include "engine/prefs/preference_store.h"

#include <cmath>
#include <utility>

#include "engine/prefs/prefs_log.h"

namespace engine {

template <class T>
const T* PreferenceStore::FindAs(std::string_view key) const {
    const PreferenceValue* v = Find(key);
    return v ? std::get_if<T>(v) : nullptr;
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
    const auto* v = FindAs<std::int64_t>(key);
    // An integer outside int's range gives the default instead of being cut: with a 32-bit int, a
    // stored 3000000000 reads as def here but whole through GetInt64.
    return v && std::in_range<int>(*v) ? static_cast<int>(*v) : def;
}

std::int64_t PreferenceStore::GetInt64(std::string_view key, std::int64_t def) const {
    const auto* v = FindAs<std::int64_t>(key);
    return v ? *v : def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
    const auto* v = FindAs<double>(key);
    return v ? static_cast<float>(*v) : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
    const auto* v = FindAs<std::string>(key);
    return v ? *v : std::string(def);
}

WriteStatus PreferenceStore::SetInt64(std::string_view key, std::int64_t value) {
    return Store(key, value);
}

WriteStatus PreferenceStore::SetFloat(std::string_view key, float value) {
    // SQLite turns NaN into NULL, which would read back as a missing key.
    if (std::isnan(value)) {
        PrefsLog("refused to store NaN under '" + std::string(key) + "'");
        return {};
    }
    return Store(key, static_cast<double>(value));
}

WriteStatus PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Store(key, std::string(value));
}

}  // namespace engine
