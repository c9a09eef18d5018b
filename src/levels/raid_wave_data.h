#pragma once
// What a raid level document authors: timed spawn turns grouped into waves, ally drops and skill
// offers at kill counts.
#include <vector>

#include "enemies/enemy_data.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

struct EnemySpawnTurn {
    float timeToSpawn = 0;  // seconds after the wave starts
    std::vector<EnemyData> listEnemyData;
    engine::Handle<engine::GameObject> spawnPosition;

    template <class F>
    void Fields(F& f) {
        f("timeToSpawn", timeToSpawn);
        f("listEnemyData", listEnemyData);
        f("spawnPosition", spawnPosition);
    }
};

struct EnemyRaidWave {
    std::vector<EnemySpawnTurn> listEnemySpawnTurn;

    template <class F>
    void Fields(F& f) {
        f("listEnemySpawnTurn", listEnemySpawnTurn);
    }
};

struct AllySpawnData {
    int numEnemyNeedToKill = 0;  // kills after the previous drop
    std::vector<engine::Handle<engine::GameObject>> allySpawnPos;  // one pickup at each

    template <class F>
    void Fields(F& f) {
        f("numEnemyNeedToKill", numEnemyNeedToKill);
        f("allySpawnPos", allySpawnPos);
    }
};

struct SkillPopUpData {
    int numEnemyNeedToKill = 0;  // kills after the previous offer

    template <class F>
    void Fields(F& f) {
        f("numEnemyNeedToKill", numEnemyNeedToKill);
    }
};

}  // namespace Brasswick
