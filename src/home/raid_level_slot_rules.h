#pragma once
// What a raid card shows for a saved raid: whether it is open at the player's level, which frame
// and skull mark it wears, and whether a raid level object exists for it at all.
#include <string>

namespace Brasswick::RaidLevelRules {

// Raid 0 is always open; raid k opens at player level 5k + 4.
constexpr bool IsLocked(int mapId, int userLevel) { return mapId != 0 && mapId >= (userLevel + 1) / 5; }

// The player level at which raid `mapId` opens.
constexpr int UnlockLevel(int mapId) { return mapId <= 0 ? 1 : 5 * mapId + 4; }

// Index into the card's three frames: the locked look, or one per difficulty reached (0, 1, 2+).
constexpr int FrameIndex(bool locked, int mapProgress) {
    if (locked || mapProgress <= 0) return 0;
    return mapProgress >= 2 ? 2 : 1;
}

// Index into the two skull marks, or -1 for none: an open raid with HARD reached shows the first,
// with NIGHTMARE reached (or won) the second.
constexpr int SkullIndex(bool locked, int mapProgress) {
    if (locked || mapProgress <= 0) return -1;
    return mapProgress == 1 ? 0 : 1;
}

// The level object a raid of the menu plays ("mapRaid" and the id).
std::string LevelName(int mapId);
// That level object is in the build; a saved raid without one cannot be started.
bool LevelExists(int mapId);

}  // namespace Brasswick::RaidLevelRules
