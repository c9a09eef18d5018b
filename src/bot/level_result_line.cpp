/*
 * Builds the result line from a finished level's record, replacing values that would break its
 * key=value form.
 */
#include "bot/level_result_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Brasswick {

const char* KindName(PlayedLevelKind kind) {
    switch (kind) {
        case PlayedLevelKind::Normal: return "normal";
        case PlayedLevelKind::Boss: return "boss";
        case PlayedLevelKind::Bonus: return "bonus";
        case PlayedLevelKind::Raid: return "raid";
    }
    return "normal";
}

std::string FormatLevelResultLine(const LevelResult& r) {
    std::string map = r.map.empty() ? std::string("none") : r.map;
    // "Old Map=2" becomes "Old_Map_2".
    std::replace_if(map.begin(), map.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '='; }, '_');
    // NaN, infinite and negative times print as 0.0.
    const double seconds = std::isfinite(r.simSeconds) && r.simSeconds > 0 ? r.simSeconds : 0.0;
    char tail[96];
    // Only the short fixed fields go through the buffer; the map name, of any length, is joined as
    // a string.
    std::snprintf(tail, sizeof tail, " kind=%s result=%s sim_seconds=%.1f", KindName(r.kind), r.win ? "win" : "lose",
                  seconds);
    return "level=" + std::to_string(r.level) + " map=" + map + tail;
}

}  // namespace Brasswick
