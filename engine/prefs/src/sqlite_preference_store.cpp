/*
 * Answers reads from an in-memory map and writes changes through to an SQLite file. The
 * constructor fills the map from that file; if it cannot, db_ stays null and the same calls work
 * on the map alone. Database failures are logged, not returned to the caller.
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
    // A NaN with the same bits counts as unchanged here, whereas == would make each repeated store
    // a write.
    if (da && db) return std::bit_cast<std::uint64_t>(*da) == std::bit_cast<std::uint64_t>(*db);
    // Differing types compare unequal, so integer 1 over double 1.0 is still written.
    return a == b;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& directory)
    : file_(directory / kFileName) {
    const std::string memoryOnly = "; preferences are kept in memory only and lost at exit";
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec) {
        PrefsLog("cannot create " + directory.string() + ": " + ec.message() + memoryOnly);
        return;
    }
    std::string why;
    PrefsDatabase::OpenStatus status = PrefsDatabase::Open(file_, db_, cache_, why);
    if (status == PrefsDatabase::OpenStatus::Damaged) {
        std::filesystem::path aside;
        std::string moveWhy;
        if (!MoveDamagedDatabase(file_, aside, moveWhy)) {
            PrefsLog(file_.string() + " is damaged (" + why + ") and cannot be moved aside: " + moveWhy +
                     memoryOnly);
            return;
        }
        PrefsLog(file_.string() + " is damaged (" + why + "); moved to " + aside.string() +
                 ", starting afresh");
        // Open resets db_ and cache_ first, so nothing from the failed attempt remains. There is
        // no third try.
        status = PrefsDatabase::Open(file_, db_, cache_, why);
    }
    if (status != PrefsDatabase::OpenStatus::Ok)
        PrefsLog("cannot open " + file_.string() + ": " + why + memoryOnly);
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

// The pointer refers into the map: a later Store to that key changes the value in place, and
// deleting the key invalidates it.
const PreferenceValue* SqlitePreferenceStore::Find(std::string_view key) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second;
}

void SqlitePreferenceStore::Store(std::string_view key, PreferenceValue value) {
    auto it = cache_.find(key);
    if (it != cache_.end() && SameValue(it->second, value)) return;
    std::string why;
    if (db_ && !db_->Put(key, value, why)) PrefsLog("could not save '" + std::string(key) + "': " + why);
    // The session goes on with the new value even if the file refused it.
    if (it != cache_.end())
        it->second = std::move(value);
    else
        cache_.emplace(std::string(key), std::move(value));
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return;
    std::string why;
    if (db_ && !db_->Erase(key, why)) PrefsLog("could not delete '" + std::string(key) + "': " + why);
    // Removed even when the file refused the delete, in which case the key returns at the next
    // load.
    cache_.erase(it);
}

void SqlitePreferenceStore::DeleteAll() {
    cache_.clear();
    std::string why;
    if (db_ && !db_->EraseAll(why)) PrefsLog("could not delete all preferences: " + why);
}

void SqlitePreferenceStore::Flush() {
    std::string why;
    // Writes are already committed to the log; this moves them into the main file.
    if (db_ && !db_->Checkpoint(why)) PrefsLog("could not flush preferences: " + why);
}

}  // namespace engine
