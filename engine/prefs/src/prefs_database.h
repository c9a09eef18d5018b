#pragma once
// The SQLite side of the preference store: opening and checking the file, loading it, and
// prepared statements for the writes. Values are always bound, never spliced into SQL.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/prefs/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsDatabase {
public:
    enum class OpenStatus {
        Ok,
        Damaged,      // the file is not a sound preference database: move it aside
        Unavailable,  // the file cannot be used now (locked, read-only, no space ...): leave it be
    };
    using Values = std::map<std::string, PreferenceValue, std::less<>>;

    // On Ok, `db` is open and `values` holds every stored key; otherwise `why` says what failed.
    static OpenStatus Open(const std::filesystem::path& file, std::unique_ptr<PrefsDatabase>& db,
                           Values& values, std::string& why);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Each is one committed transaction. False with `why` on failure.
    bool Put(std::string_view key, const PreferenceValue& value, std::string& why);
    bool Erase(std::string_view key, std::string& why);
    bool EraseAll(std::string& why);
    bool Checkpoint(std::string& why);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    explicit PrefsDatabase(sqlite3* db) : db_(db) {}
    OpenStatus Prepare(std::string& why);
    OpenStatus Load(Values& values, std::string& why);
    bool Run(sqlite3_stmt* statement, std::string& why);

    sqlite3* db_;
    Statement put_, erase_, eraseAll_;
};

}  // namespace engine
