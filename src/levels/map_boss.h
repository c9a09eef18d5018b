#pragma once
// A boss level: the placed enemies, then the boss behind the closed entrance.
#include "levels/map_data.h"

namespace Brasswick {

class MapBoss : public MapData {
public:
    int numberOfEnemy = 0;
    int currentNumberOfEnemy = 0;
    bool isFinalFight = false;
    bool spawnDone = false;
    bool isBossDead = false;
};

}  // namespace Brasswick
