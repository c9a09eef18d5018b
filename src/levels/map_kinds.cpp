#include "levels/map_kinds.h"

namespace Brasswick {

void MapNormal::Init(SquadAnchor* controller, GameDifficulty difficulty, bool) {
    MapData::Init(controller, difficulty, false);
}

void MapRaid::Init(SquadAnchor* controller, GameDifficulty mode, bool chestReward) {
    MapData::Init(controller, mode, false);
    hasChestReward = chestReward;
    difficulty = mode;
}

}  // namespace Brasswick
