/*
 * Sets up a raid level, keeping its squad, chest flag and difficulty.
 */
#include "levels/map_kinds.h"

namespace Brasswick {

void MapRaid::Init(SquadAnchor* controller, GameDifficulty mode, bool chestReward) {
    MapData::Init(controller, mode, false);
    hasChestReward = chestReward;
    difficulty = mode;
}

}  // namespace Brasswick
