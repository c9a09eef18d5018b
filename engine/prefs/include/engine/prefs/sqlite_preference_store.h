#pragma once
// Preferences kept in <dir>/prefs.db, one table prefs(key TEXT PRIMARY KEY, value).
// Reads come from a copy loaded at open; every Set is committed before it returns, or, when the
// file refuses it (busy, read-only, full), kept pending and written by the next Set or
// RetryPendingWrites. A write never waits for another writer. A damaged file is moved aside and a
// fresh one started; a file that can be read but not written is read, and writes wait until it
// can be written; if no file can be used at all, the store keeps working from memory and
// persistent() says so.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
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

    WriteStatus RetryPendingWrites() override;
    bool HasPendingWrites() const override { return !pending_.empty(); }
    WriteStatus WriteHealth() const override { return health_; }

    // Caps the file at `pages` pages of its page size (it never shrinks below what it holds):
    // a write that would grow it fails as on a full disk. For tests; 0 lifts the cap.
    void LimitPages(std::int64_t pages);

protected:
    const PreferenceValue* Find(std::string_view key) const override;
    WriteStatus Store(std::string_view key, PreferenceValue value) override;

private:
    // Opens the file again after it could not be written; never waits.
    bool Reopen();
    // Writes every pending key (a key no longer in the cache is deleted).
    WriteStatus WritePending();
    void Remember(const WriteStatus& status);

    std::filesystem::path file_;
    std::map<std::string, PreferenceValue, std::less<>> cache_;
    std::unique_ptr<PrefsDatabase> db_;
    std::set<std::string, std::less<>> pending_;
    WriteStatus health_;
    std::int64_t maxPages_ = 0;
};

}  // namespace engine
