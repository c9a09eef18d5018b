#pragma once
// The level kinds of the main scene other than the normal one (map_normal.h, included here so that
// one include still names every kind). Their game flow (boss, piles, raid waves) is built on these
// fields by the level kinds' own code.
#include "levels/map_data.h"
#include "levels/map_normal.h"

namespace Brasswick {

class MapBoss : public MapData {
public:
    int numberOfEnemy = 0;
    int currentNumberOfEnemy = 0;
    bool isFinalFight = false;
    bool spawnDone = false;
    bool isBossDead = false;
};

class MapBonus : public MapData {
public:
    int pileNumber = 0;  // piles still standing
};

class MapRaid : public MapData {
public:
    bool hasChestReward = false;  // chosen from the raid menu
    GameDifficulty difficulty = GameDifficulty::NORMAL;

    void Init(SquadAnchor* controller, GameDifficulty difficulty, bool hasChestReward) override;
};

}  // namespace Brasswick
