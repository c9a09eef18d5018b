/*
 * Answers reads from cache_ and brings the file up to date behind it. A set or single delete
 * changes the cache first and puts its key into pending_; WritePending then writes the cache's
 * present value for each pending key, or deletes the row when the cache has none. While db_ is
 * null there is no writable connection, and WritePending calls Reopen before it writes. Remember
 * records the outcome in health_.
 */
#include "engine/prefs/sqlite_preference_store.h"

#include <bit>
#include <cstdint>
#include <system_error>

#include "engine/prefs/prefs_log.h"
#include "move_aside.h"
#include "prefs_database.h"

namespace engine {
namespace {

// Bitwise for doubles, so that storing -0.0 over 0.0 is still a change.
bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
    const auto* da = std::get_if<double>(&a);
    const auto* db = std::get_if<double>(&b);
    if (da && db) return std::bit_cast<std::uint64_t>(*da) == std::bit_cast<std::uint64_t>(*db);
    // Values of different types are unequal, so storing 1.0 over the integer 1 is a change too.
    return a == b;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& directory)
    : file_(directory / kFileName) {
    const std::string memoryOnly = "; preferences are kept in memory only and lost at exit";
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec) {
        health_ = {WriteProblem::Unavailable, "cannot create " + directory.string() + ": " + ec.message()};
        PrefsLog(health_.why + memoryOnly);
        return;
    }
    std::string why;
    WriteProblem problem = WriteProblem::None;
    const PrefsDatabase::OpenOptions options;
    PrefsDatabase::OpenStatus status = PrefsDatabase::Open(file_, options, db_, cache_, why, problem);
    if (status == PrefsDatabase::OpenStatus::Damaged) {
        std::filesystem::path aside;
        std::string moveWhy;
        if (!MoveDamagedDatabase(file_, aside, moveWhy)) {
            health_ = {WriteProblem::Unavailable, file_.string() + " is damaged (" + why + ")"};
            PrefsLog(health_.why + " and cannot be moved aside: " + moveWhy + memoryOnly);
            return;
        }
        PrefsLog(file_.string() + " is damaged (" + why + "); moved to " + aside.string() +
                 ", starting afresh");
        // The old file has been renamed, so this Open creates an empty one. Whatever goes wrong
        // now, even damage, falls to the code below without a second move.
        status = PrefsDatabase::Open(file_, options, db_, cache_, why, problem);
    }
    if (status == PrefsDatabase::OpenStatus::Ok) return;
    health_ = {problem, why};
    if (problem == WriteProblem::ReadOnly) {
        std::string readWhy;
        // Open leaves rows in the cache when it could load a file that SQLite reports as
        // read-only. An empty cache means no rows or an earlier failure, so the file is read
        // directly.
        if (!cache_.empty() || PrefsDatabase::ReadUnwritable(file_, cache_, readWhy)) {
            PrefsLog(file_.string() + " cannot be written (" + why + "); read, and changes wait until it can be");
            return;
        }
        why += "; reading it as it lies failed too: " + readWhy;
    }
    PrefsLog("cannot open " + file_.string() + ": " + why + memoryOnly);
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

const PreferenceValue* SqlitePreferenceStore::Find(std::string_view key) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second;
}

WriteStatus SqlitePreferenceStore::Store(std::string_view key, PreferenceValue value) {
    auto it = cache_.find(key);
    // An equal value needs no write unless its key is still pending; then setting it again works
    // as a retry.
    if (it != cache_.end() && SameValue(it->second, value) && !pending_.contains(key)) return {};
    // The session goes on with the new value even if the file refuses it for now.
    if (it != cache_.end())
        it->second = std::move(value);
    else
        cache_.emplace(std::string(key), std::move(value));
    pending_.emplace(key);
    return WritePending();
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return;
    cache_.erase(it);
    // With the key gone from the cache, WritePending turns this entry into a delete.
    pending_.emplace(key);
    WritePending();
}

void SqlitePreferenceStore::DeleteAll() {
    cache_.clear();
    pending_.clear();
    if (!db_) return;
    if (WriteStatus s = db_->EraseAll(); !s.ok()) PrefsLog("could not delete all preferences: " + s.why);
}

void SqlitePreferenceStore::Flush() {
    std::string why;
    if (db_ && !db_->Checkpoint(why)) PrefsLog("could not flush preferences: " + why);
}

WriteStatus SqlitePreferenceStore::RetryPendingWrites() { return WritePending(); }

void SqlitePreferenceStore::LimitPages(std::int64_t pages) {
    // Kept for Reopen, since SQLite's page cap belongs to the connection and a new one starts
    // without it.
    maxPages_ = pages;
    if (db_) db_->LimitPages(pages);
}

bool SqlitePreferenceStore::Reopen() {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) {
        Remember({WriteProblem::Unavailable, "cannot create " + file_.parent_path().string() + ": " + ec.message()});
        return false;
    }
    PrefsDatabase::OpenOptions options;
    // Reopen can run inside a Set or a delete, so a locked file fails at once instead of after the
    // default 1000 ms.
    options.busyTimeoutMs = 0;
    options.maxPageCount = maxPages_;
    // What the file holds is older than the cache: only the connection is wanted.
    PrefsDatabase::Values ignored;
    std::string why;
    WriteProblem problem = WriteProblem::None;
    const PrefsDatabase::OpenStatus status = PrefsDatabase::Open(file_, options, db_, ignored, why, problem);
    if (status == PrefsDatabase::OpenStatus::Ok) return true;
    // A file found damaged now is left for the next start to move aside; the cache holds the values.
    Remember({problem == WriteProblem::None ? WriteProblem::Unavailable : problem, why});
    return false;
}

WriteStatus SqlitePreferenceStore::WritePending() {
    if (pending_.empty()) return {};
    if (!db_ && !Reopen()) return health_;
    for (auto key = pending_.begin(); key != pending_.end();) {
        auto value = cache_.find(*key);
        const WriteStatus s = value != cache_.end() ? db_->Put(*key, value->second) : db_->Erase(*key);
        // The first failure ends the pass. With a, b and c queued and b refused, a stays written
        // while b and c wait for the next pass.
        if (!s.ok()) {
            // A connection that may not write stays so: the next attempt opens the file afresh.
            if (s.problem == WriteProblem::ReadOnly) db_.reset();
            Remember(s);
            return s;
        }
        key = pending_.erase(key);
    }
    Remember({});
    return {};
}

// Three busy attempts and then a success log two lines; busy followed by full logs one for each.
// The constructor sets health_ itself after a failed open and logs its own message, so a later
// failure with the same problem adds no line.
void SqlitePreferenceStore::Remember(const WriteStatus& status) {
    // One line per change of state, not one per attempt: attempts repeat while a problem lasts.
    if (status.ok() && !health_.ok())
        PrefsLog(file_.string() + ": writes reach the file again; nothing pending");
    else if (!status.ok() && status.problem != health_.problem)
        PrefsLog("could not write " + file_.string() + " (" + status.why + "); kept, and tried again later");
    health_ = status;
}

}  // namespace engine
