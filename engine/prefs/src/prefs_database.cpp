#include "prefs_database.h"

#include <sqlite3.h>

#include <string_view>
#include <type_traits>

#include "engine/prefs/prefs_log.h"

namespace engine {
namespace {

using OpenStatus = PrefsDatabase::OpenStatus;

// Table and columns exactly as other tools expect to find them.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";

OpenStatus Classify(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? OpenStatus::Damaged
                                                                 : OpenStatus::Unavailable;
}

WriteProblem ProblemOf(int rc) {
    switch (rc & 0xff) {
        case SQLITE_OK:
        case SQLITE_DONE: return WriteProblem::None;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return WriteProblem::Busy;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: return WriteProblem::ReadOnly;
        case SQLITE_FULL: return WriteProblem::Full;
        default: return WriteProblem::Unavailable;
    }
}

// A file name as an SQLite URI path: the characters URIs give a meaning are escaped.
std::string UriPath(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : file.string()) {
        if (c == '%' || c == '?' || c == '#' || c <= ' ' || c >= 0x7f) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string Describe(sqlite3* db, const char* step, int rc) {
    std::string text = std::string(step) + ": " + sqlite3_errstr(rc);
    if (db && sqlite3_extended_errcode(db) == rc &&
        std::string_view(sqlite3_errmsg(db)) != sqlite3_errstr(rc))
        text += std::string(" (") + sqlite3_errmsg(db) + ")";
    return text;
}

// Runs a statement of constant text and keeps the first column of its first row.
int QueryFirst(sqlite3* db, const char* sql, std::string& first) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(s, 0);
        first = text ? reinterpret_cast<const char*>(text) : "";
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        }
    }
    sqlite3_finalize(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The table must be ours, or not there yet: a file holding some other "prefs" table is not a
// preference file. A value column declared with a type (TEXT, say) still holds readable values:
// `typed` says so, and the table is rebuilt untyped so that numbers keep their type when written.
int CheckColumns(sqlite3* db, bool& matches, bool& typed) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &s, nullptr);
    if (rc != SQLITE_OK) return rc;
    struct Column {
        const char* name;
        const char* type;
        int pk;
    };
    const Column expected[] = {{"key", "TEXT", 1}, {"value", "", 0}};
    int n = 0;
    matches = true;
    typed = false;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
        if (n >= 2 || !name || !type || sqlite3_stricmp(name, expected[n].name) != 0 ||
            sqlite3_column_int(s, 5) != expected[n].pk)
            matches = false;
        else if (sqlite3_stricmp(type, expected[n].type) != 0) {
            if (n == 1)
                typed = true;
            else
                matches = false;
        }
        ++n;
    }
    sqlite3_finalize(s);
    if (n != 0 && n != 2) matches = false;
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Copies every row into a table of the expected form, in one transaction.
int RebuildUntyped(sqlite3* db) {
    const char* sql =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE prefs_untyped(key TEXT PRIMARY KEY, value);"
        "INSERT INTO prefs_untyped(key, value) SELECT key, value FROM prefs;"
        "DROP TABLE prefs;"
        "ALTER TABLE prefs_untyped RENAME TO prefs;"
        "COMMIT;";
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

// Empty views may carry a null pointer, which SQLite would store as NULL rather than "".
const char* TextPointer(std::string_view s) {
    return s.data() ? s.data() : "";
}

}  // namespace

void PrefsDatabase::StatementDeleter::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

PrefsDatabase::~PrefsDatabase() {
    put_.reset();
    erase_.reset();
    eraseAll_.reset();
    sqlite3_close_v2(db_);
}

OpenStatus PrefsDatabase::Open(const std::filesystem::path& file, const OpenOptions& options,
                               std::unique_ptr<PrefsDatabase>& db, Values& values, std::string& why,
                               WriteProblem& problem) {
    db.reset();
    values.clear();
    problem = WriteProblem::Unavailable;
    const auto fail = [&problem](int code) {
        problem = ProblemOf(code);
        return Classify(code);
    };
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // The handle needs closing even when the open failed.
    std::unique_ptr<PrefsDatabase> opened(new PrefsDatabase(raw));
    if (rc != SQLITE_OK) {
        why = Describe(raw, "open", rc);
        return fail(rc);
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, options.busyTimeoutMs);
    // Closing normally checkpoints the log into the file; a file that turns out to be damaged
    // should be moved aside as found, its log beside it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Checked before anything is written, so that a file moved aside is the file as found.
    std::string check;
    if ((rc = QueryFirst(raw, "PRAGMA quick_check", check)) != SQLITE_OK) {
        why = Describe(raw, "quick_check", rc);
        return fail(rc);
    }
    if (check != "ok") {
        why = "quick_check: " + check;
        return OpenStatus::Damaged;
    }
    bool matches = false;
    bool typed = false;
    if ((rc = CheckColumns(raw, matches, typed)) != SQLITE_OK) {
        why = Describe(raw, "table columns", rc);
        return fail(rc);
    }
    if (!matches) {
        why = "the prefs table has other columns than (key TEXT PRIMARY KEY, value)";
        return OpenStatus::Damaged;
    }
    if (sqlite3_db_readonly(raw, "main") == 1) {
        // Readable, but every write would be refused: the caller keeps the values and tries again.
        if (OpenStatus s = opened->Load(values, why); s != OpenStatus::Ok) {
            values.clear();
            return s;
        }
        why = "the file is read-only";
        problem = WriteProblem::ReadOnly;
        return OpenStatus::Unavailable;
    }

    // WAL with synchronous=NORMAL: a commit is written to the log before the Set returns, so a
    // killed process loses nothing; only a power cut can lose the last commits before a
    // checkpoint. FULL would add an fsync to every Set, milliseconds on phone storage, for a
    // guarantee that Flush() gives on demand (when the app goes to the background).
    std::string mode;
    if ((rc = QueryFirst(raw, "PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) {
        why = Describe(raw, "journal mode", rc);
        return fail(rc);
    }
    if ((rc = sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
        why = Describe(raw, "synchronous", rc);
        return fail(rc);
    }
    if (typed && (rc = RebuildUntyped(raw)) != SQLITE_OK) {
        why = Describe(raw, "untype the value column", rc);
        return fail(rc);
    }
    if (typed) PrefsLog(file.string() + ": the value column had a declared type; rebuilt without it, every row kept");
    if ((rc = sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        why = Describe(raw, "create table", rc);
        return fail(rc);
    }
    if (OpenStatus s = opened->Load(values, why); s != OpenStatus::Ok) {
        values.clear();
        return s;
    }
    if (OpenStatus s = opened->Prepare(why); s != OpenStatus::Ok) {
        values.clear();
        return s;
    }
    if (options.maxPageCount > 0) opened->LimitPages(options.maxPageCount);
    sqlite3_busy_timeout(raw, 0);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    db = std::move(opened);
    problem = WriteProblem::None;
    return OpenStatus::Ok;
}

OpenStatus PrefsDatabase::Load(Values& values, std::string& why) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &s, nullptr);
    if (rc != SQLITE_OK) {
        why = Describe(db_, "load", rc);
        return Classify(rc);
    }
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        switch (sqlite3_column_type(s, 1)) {
            case SQLITE_INTEGER:
                values.insert_or_assign(std::move(key), sqlite3_column_int64(s, 1));
                break;
            case SQLITE_FLOAT:
                values.insert_or_assign(std::move(key), sqlite3_column_double(s, 1));
                break;
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, 1));
                const auto size = static_cast<std::size_t>(sqlite3_column_bytes(s, 1));
                values.insert_or_assign(std::move(key), std::string(bytes ? bytes : "", size));
                break;
            }
            default:
                break;  // NULL: never written by us; reads as missing
        }
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) {
        why = Describe(db_, "load", rc);
        return Classify(rc);
    }
    return OpenStatus::Ok;
}

OpenStatus PrefsDatabase::Prepare(std::string& why) {
    struct Want {
        Statement& into;
        const char* sql;
    };
    const Want wants[] = {
        {put_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)"},
        {erase_, "DELETE FROM prefs WHERE key = ?1"},
        {eraseAll_, "DELETE FROM prefs"},
    };
    for (const Want& w : wants) {
        sqlite3_stmt* s = nullptr;
        const int rc = sqlite3_prepare_v3(db_, w.sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        w.into.reset(s);
        if (rc != SQLITE_OK) {
            why = Describe(db_, "prepare", rc);
            return Classify(rc);
        }
    }
    return OpenStatus::Ok;
}

WriteStatus PrefsDatabase::Run(sqlite3_stmt* statement) {
    // In autocommit mode the statement's transaction is committed when it completes.
    const int rc = sqlite3_step(statement);
    // Kept before the reset, which may overwrite the connection's message.
    WriteStatus status;
    if (rc != SQLITE_DONE) status = {ProblemOf(rc), Describe(db_, "write", rc)};
    if (rc != SQLITE_DONE && status.ok()) status.problem = WriteProblem::Unavailable;
    sqlite3_reset(statement);
    // Text was bound without copying; drop the pointers before the caller's strings go away.
    sqlite3_clear_bindings(statement);
    return status;
}

WriteStatus PrefsDatabase::Put(std::string_view key, const PreferenceValue& value) {
    sqlite3_stmt* s = put_.get();
    sqlite3_bind_text64(s, 1, TextPointer(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    std::visit(
        [s](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::int64_t>)
                sqlite3_bind_int64(s, 2, v);
            else if constexpr (std::is_same_v<V, double>)
                sqlite3_bind_double(s, 2, v);
            else
                sqlite3_bind_text64(s, 2, TextPointer(v), v.size(), SQLITE_STATIC, SQLITE_UTF8);
        },
        value);
    return Run(s);
}

WriteStatus PrefsDatabase::Erase(std::string_view key) {
    sqlite3_bind_text64(erase_.get(), 1, TextPointer(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    return Run(erase_.get());
}

WriteStatus PrefsDatabase::EraseAll() { return Run(eraseAll_.get()); }

void PrefsDatabase::LimitPages(std::int64_t pages) {
    // SQLite's own ceiling when lifted.
    const std::string sql = "PRAGMA max_page_count=" + std::to_string(pages > 0 ? pages : 4294967294LL);
    std::string ignored;
    QueryFirst(db_, sql.c_str(), ignored);
}

bool PrefsDatabase::ReadUnwritable(const std::filesystem::path& file, Values& values, std::string& why) {
    values.clear();
    std::error_code ec;
    std::filesystem::path log = file;
    log += "-wal";
    if (std::filesystem::file_size(log, ec) > 0 && !ec) {
        why = "a write-ahead log beside it holds rows that reading without it would miss";
        return false;
    }
    // Immutable: no locks and no log, which a folder we cannot write would not let SQLite make.
    const std::string uri = "file:" + UriPath(file) + "?mode=ro&immutable=1";
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<PrefsDatabase> opened(new PrefsDatabase(raw));
    if (rc != SQLITE_OK) {
        why = Describe(raw, "open read-only", rc);
        return false;
    }
    sqlite3_extended_result_codes(raw, 1);
    bool matches = false;
    bool typed = false;
    if ((rc = CheckColumns(raw, matches, typed)) != SQLITE_OK || !matches) {
        why = rc != SQLITE_OK ? Describe(raw, "table columns", rc) : "the prefs table has other columns";
        return false;
    }
    if (opened->Load(values, why) != OpenStatus::Ok) {
        values.clear();
        return false;
    }
    return true;
}

bool PrefsDatabase::Checkpoint(std::string& why) {
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    why = Describe(db_, "checkpoint", rc);
    return false;
}

}  // namespace engine
