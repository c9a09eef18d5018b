#pragma once
// Every level kind of the main scene: one include names them all. The raid kind lives here until its
// game flow is built; the others have their own files.
#include "levels/map_bonus.h"
#include "levels/map_boss.h"
#include "levels/map_data.h"
#include "levels/map_normal.h"

namespace Brasswick {

class MapRaid : public MapData {
public:
    bool hasChestReward = false;  // chosen from the raid menu
    GameDifficulty difficulty = GameDifficulty::NORMAL;

    void Init(SquadAnchor* controller, GameDifficulty difficulty, bool hasChestReward) override;
};

}  // namespace Brasswick
