#pragma once
// Preferences that live only as long as the object: tests and the headless harness.
#include <functional>
#include <map>
#include <string>

#include "engine/prefs/preference_store.h"

namespace engine {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override { values_.clear(); }
    void Flush() override {}
    bool persistent() const override { return false; }

protected:
    const PreferenceValue* Find(std::string_view key) const override;
    WriteStatus Store(std::string_view key, PreferenceValue value) override;

private:
    std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace engine
