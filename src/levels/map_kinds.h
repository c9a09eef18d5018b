#pragma once
// The four kinds of level object of the main scene. Their game flow (enemy deaths, final fight,
// boss, piles, raid waves) is built on these fields by the level kinds' own code.
#include "levels/map_data.h"

namespace Brasswick {

class MapNormal : public MapData {
public:
    int numberOfEnemy = 0;
    int currentNumberOfEnemy = 0;
    int numberOfFinalEnemy = 0;
    int currentNumberOfFinalEnemy = 0;
    bool isFinalFight = false;
    bool spawnDone = false;

    // Normal levels never carry a chest and do not use the difficulty.
    void Init(SquadAnchor* controller, GameDifficulty difficulty, bool hasChestReward) override;
};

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
