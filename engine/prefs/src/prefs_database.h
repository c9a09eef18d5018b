#pragma once
// The SQLite side of the preference store: opening and checking the file, loading it, and
// prepared statements for the writes. Values are always bound, never spliced into SQL.
#include <filesystem>
#include <cstdint>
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

    struct OpenOptions {
        // How long opening waits for another writer. Writes afterwards never wait: a busy file
        // answers at once, and the store tries again later.
        int busyTimeoutMs = 1000;
        std::int64_t maxPageCount = 0;  // 0: no cap
    };

    // On Ok, `db` is open and `values` holds every stored key; otherwise `why` says what failed
    // and `problem` what a write would meet. A file the system lets us read but not write opens
    // as Unavailable with `problem` ReadOnly and its values read.
    static OpenStatus Open(const std::filesystem::path& file, const OpenOptions& options,
                           std::unique_ptr<PrefsDatabase>& db, Values& values, std::string& why,
                           WriteProblem& problem);
    // Reads the file as it lies on disk, without locks or a log: for a file whose folder cannot
    // be written, which SQLite cannot otherwise open. Only when no log beside it holds newer rows.
    static bool ReadUnwritable(const std::filesystem::path& file, Values& values, std::string& why);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Each is one committed transaction.
    WriteStatus Put(std::string_view key, const PreferenceValue& value);
    WriteStatus Erase(std::string_view key);
    WriteStatus EraseAll();
    bool Checkpoint(std::string& why);
    // PRAGMA max_page_count; 0 lifts the cap.
    void LimitPages(std::int64_t pages);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    explicit PrefsDatabase(sqlite3* db) : db_(db) {}
    OpenStatus Prepare(std::string& why);
    OpenStatus Load(Values& values, std::string& why);
    WriteStatus Run(sqlite3_stmt* statement);

    sqlite3* db_;
    Statement put_, erase_, eraseAll_;
};

}  // namespace engine
