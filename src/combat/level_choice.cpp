/*
 * Picks the map for the player's level and, after a win, moves the map rotations on. ChooseLevel
 * only reads the front of a rotation, and AdvanceRotation drops it, so a lost level meets the same
 * map again while its rotation has entries. The choice made at the start is passed back at the
 * end, because its kind decides which rotation moves.
 */
#include "combat/level_choice.h"

#include "core/ez.h"

namespace Brasswick {
namespace {
// The result refers either to the rotation's own front or to `scratch`, so it must be copied
// before either changes.
const std::string& NextOf(const std::vector<std::string>& rotation, const std::vector<std::string>& full,
                          std::string& scratch) {
    if (!rotation.empty()) return rotation.front();
    // Used up: any map of the kind. The full lists are repaired to be non-empty on load.
    scratch = full.empty() ? std::string() : full[static_cast<size_t>(Ez::Random(0, static_cast<int>(full.size())))];
    return scratch;
}

bool DropFirst(std::vector<std::string>& rotation) {
    if (rotation.empty()) return false;
    rotation.erase(rotation.begin());
    return true;
}
}  // namespace

LevelKind KindOfLevel(int n) {
    // The last digit decides: 14 and 20 are bonus levels, 11 is normal. Adding 10 keeps negative
    // levels in 0..9, so -3 counts as 7.
    switch (((n % 10) + 10) % 10) {
        case 0:
        case 4: return LevelKind::Bonus;
        case 7: return LevelKind::Boss;
        case 5: return LevelKind::Raid;
        default: return n == 1 ? LevelKind::First : LevelKind::Normal;
    }
}

LevelChoice ChooseLevel(const GameData& data, std::string_view mapForceStart) {
    LevelChoice c;
    std::string scratch;
    // A forced map ignores the level number when choosing, and its kind later keeps
    // AdvanceRotation from using up any rotation.
    if (!mapForceStart.empty()) {
        c.mapName = std::string(mapForceStart);
        c.kind = LevelKind::Forced;
    } else {
        c.kind = KindOfLevel(data.userLevel);
        switch (c.kind) {
            case LevelKind::Bonus: c.mapName = NextOf(data.tempListBonusMap, data.listBonusMap, scratch); break;
            case LevelKind::Boss: c.mapName = NextOf(data.tempListBossMap, data.listBossMap, scratch); break;
            case LevelKind::Raid: c.mapName = NextOf(data.tempListRaidMap, data.listRaidMap, scratch); break;
            case LevelKind::First: c.mapName = "map0"; break;
            default: c.mapName = NextOf(data.tempListAlphabetMap, data.listAlphabetMap, scratch); break;
        }
    }
    c.path = "Map/" + c.mapName;
    c.level = data.userLevel;
    return c;
}

bool AdvanceRotation(GameData& data, const LevelChoice& played, const EndGameData& end) {
    if (!end.isWin) return false;
    switch (played.kind) {
        case LevelKind::First:
        case LevelKind::Forced: return false;
        case LevelKind::Bonus:
            if (DropFirst(data.tempListBonusMap)) return true;
            break;
        case LevelKind::Raid:
            if (DropFirst(data.tempListRaidMap)) return true;
            break;
        case LevelKind::Boss:
            if (DropFirst(data.tempListBossMap)) return true;
            break;
        case LevelKind::Normal: break;
    }
    // Reached by a normal win, and by a bonus, raid or boss win whose own rotation was already
    // empty.
    DropFirst(data.tempListAlphabetMap);
    return true;  // saved even when nothing was left to drop, as the level's end saves anyway
}

glm::vec4 GroundTint(int n) {
    static const int kRows[6][3] = {{0, 149, 255},   {255, 159, 98}, {163, 255, 136},
                                    {255, 144, 241}, {107, 249, 255}, {174, 98, 255}};
    // The row changes every 8 levels and repeats after 48: level 50 gives 50 / 8 = 6, which wraps
    // to row 0.
    const int row = ((n / 8) % 6 + 6) % 6;
    return Ez::GetColor(static_cast<float>(kRows[row][0]), static_cast<float>(kRows[row][1]),
                        static_cast<float>(kRows[row][2]), 1);
}

// Changes every 10 levels in a cycle of three: 9 gives 0, 10 gives 1, 30 gives 0 again.
int GroundVariant(int n) { return ((n / 10) % 3 + 3) % 3; }

}  // namespace Brasswick
