/*
 * Moves a damaged SQLite database out of the way under a time-stamped name. It finds a free name,
 * renames the main file, then deals with the companion files, which keep matching names beside it.
 */
#include "move_aside.h"

#include <ctime>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Appends to the file name itself: "prefs.db" with "-wal" gives "prefs.db-wal".
fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    // Does not follow links, so a dangling symbolic link still counts as a taken name.
    return fs::exists(fs::symlink_status(p, ec));
}

}  // namespace

bool MoveDamagedDatabase(const fs::path& file, fs::path& movedTo, std::string& why) {
    const std::string stamp = ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    fs::path target = WithSuffix(file, stamp);
    // Rename can overwrite an existing file, so the name must be free. If ".damaged-1700000000" is
    // taken, ".damaged-1700000000-2" is next.
    for (int n = 2; Exists(target) || Exists(WithSuffix(target, "-wal")); ++n) {
        if (n > 1000) {
            why = "no free name for " + file.string();
            return false;
        }
        target = WithSuffix(file, stamp + "-" + std::to_string(n));
    }
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        why = "cannot rename " + file.string() + ": " + ec.message();
        return false;
    }
    // Set before the companions are handled, so it is valid even if one of them causes a false
    // result.
    movedTo = target;
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from = WithSuffix(file, companion);
        if (!Exists(from)) continue;
        fs::rename(from, WithSuffix(target, companion), ec);
        if (ec) fs::remove(from, ec);
        if (ec) {
            why = "cannot move or delete " + from.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace engine
