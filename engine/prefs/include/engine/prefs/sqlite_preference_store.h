#pragma once
// Preferences kept in <dir>/prefs.db, one table prefs(key TEXT PRIMARY KEY, value).
// Reads come from a copy loaded at open; every Set is committed before it returns. A damaged file
// is moved aside and a fresh one started; if no file can be used at all, the store keeps working
// from memory and persistent() says so.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/prefs/preference_store.h"

namespace engine {

class PrefsDatabase;

class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.db";

    // Creates the directory when missing.
    explicit SqlitePreferenceStore(const std::filesystem::path& directory);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override;
    bool persistent() const override { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

protected:
    const PreferenceValue* Find(std::string_view key) const override;
    void Store(std::string_view key, PreferenceValue value) override;

private:
    std::filesystem::path file_;
    std::map<std::string, PreferenceValue, std::less<>> cache_;
    std::unique_ptr<PrefsDatabase> db_;
};

}  // namespace engine
