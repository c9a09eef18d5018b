/*
 * Ties each resource to a scope: the destructors remove the directory tree, put back the earlier
 * log sink and close the connection, even when a test leaves early on a failed ASSERT. A test
 * makes its TempDir first, so that stores and connections opened inside it are destroyed before
 * the directory goes. Errors in set-up or in SQL are thrown as std::runtime_error and so fail the
 * test.
 */
#pragma once
// Scratch directories, captured log lines and raw SQLite access for the preference tests.
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/prefs_log.h"

namespace prefs_test {

class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the trailing XXXXXX in place, so the template has to be a writable
        // string, which holds the real name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "brasswick-prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The installed sink holds this, so the object must not be copied. Nested captures must end in
// reverse order, as each restores the sink it found.
class LogCapture {
public:
    LogCapture() : previous_(engine::SetPrefsLogSink([this](const std::string& m) { lines.push_back(m); })) {}
    ~LogCapture() { engine::SetPrefsLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // Declared before previous_, so it already exists when the constructor installs the sink that
    // appends to it.
    std::vector<std::string> lines;

private:
    engine::PrefsLogSink previous_;
};

// A second, plain connection to the file, as any other SQLite client would open it.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
    }
    ~RawDb() { sqlite3_close_v2(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Every row, each column as text ("NULL" for null).
    std::vector<std::vector<std::string>> Query(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        std::vector<std::vector<std::string>> rows;
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
                // The byte count keeps text that follows an embedded NUL.
                row.push_back(t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(s, c)))
                                : "NULL");
            }
        }
        // Finalizing before the check frees the statement on failure too; the connection still
        // reports the error of the failed step.
        sqlite3_finalize(s);
        if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        return rows;
    }
    void Exec(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }

private:
    sqlite3* db_ = nullptr;
};

// Names in `dir` that begin with "prefs.db.damaged-".
inline std::vector<std::filesystem::path> DamagedFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().starts_with("prefs.db.damaged-")) found.push_back(e.path());
    return found;
}

}  // namespace prefs_test
