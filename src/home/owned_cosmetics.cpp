/*
 * Turns saved cosmetic ids into indexes that fit the item lists, logging whatever it drops or
 * resets. ParseIds reads a joined list, while RepairSelection passes the two selected ids through
 * ValidBody and ValidHead and rewrites those that come back different. Every range check goes
 * through InRange, so an unknown count is treated alike throughout.
 */
#include "home/owned_cosmetics.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/ez.h"
#include "data/game_data.h"

namespace Brasswick::OwnedCosmetics {
namespace {
// With a count of 3, id 2 passes and id 3 does not; a count of 0 admits no id.
bool InRange(int id, int count) { return id >= 0 && (count == kUnknownCount || id < count); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
}  // namespace

std::vector<int> ParseIds(std::string_view joined, int count, std::string_view what) {
    std::vector<int> ids;
    size_t start = 0;
    // For "0,3" the start goes 0, 2, 4 and the loop ends once it is past the size of 3. An empty
    // list gives one empty part, which is skipped.
    while (start <= joined.size()) {
        size_t comma = joined.find(',', start);
        if (comma == std::string_view::npos) comma = joined.size();
        const std::string_view part = Trim(joined.substr(start, comma - start));
        // Moved on before the checks below, since their `continue` would otherwise read the same
        // part forever.
        start = comma + 1;
        if (part.empty()) continue;
        int id = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        // from_chars stops at the first character it cannot use, so "3x" would pass as 3 without
        // the test on `end`. A number too large for int comes back as an error.
        if (error != std::errc() || end != part.data() + part.size()) {
            Ez::LogError(std::string(what) + ": saved id \"" + std::string(part) + "\" is not a number; left out");
            continue;
        }
        if (!InRange(id, count)) {
            Ez::LogError(std::string(what) + ": saved id " + std::to_string(id) + " is not an item; left out");
            continue;
        }
        // The first occurrence keeps its place: "3,0,3" gives 3, 0.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

int ValidBody(int id, int bodyCount) { return InRange(id, bodyCount) ? id : kDefaultBody; }

// "No hat" is negative and InRange refuses it, so it needs its own test.
int ValidHead(int id, int headCount) { return id == kNoHat || InRange(id, headCount) ? id : kNoHat; }

bool RepairSelection(GameData& data, int bodyCount, int headCount) {
    bool changed = false;
    if (const int body = ValidBody(data.selectedBodyID, bodyCount); body != data.selectedBodyID) {
        // Logged before the assignment, so that the message names the bad id and not its
        // replacement.
        Ez::LogError("OwnedCosmetics: selected body " + std::to_string(data.selectedBodyID) +
                     " is not an item; back to the default body");
        data.selectedBodyID = body;
        changed = true;
    }
    if (const int head = ValidHead(data.selectedHeadID, headCount); head != data.selectedHeadID) {
        Ez::LogError("OwnedCosmetics: selected hat " + std::to_string(data.selectedHeadID) +
                     " is not an item; back to no hat");
        data.selectedHeadID = head;
        changed = true;
    }
    return changed;
}

}  // namespace Brasswick::OwnedCosmetics
