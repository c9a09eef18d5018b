// Totals the level kinds and tests read from the authored lists.
#include "levels/manager_enemy_mob.h"
#include "levels/manager_final_fight.h"
#include "levels/manager_pile.h"
#include "levels/manager_raid.h"

namespace Brasswick {

int ManagerEnemyMob::TotalEnemies() const {
    int n = 0;
    for (const EnemyMobData& g : listEnemyMobData) n += static_cast<int>(g.enemyData.size());
    return n;
}

int ManagerFinalFight::TotalEnemies() const {
    int n = 0;
    for (const EnemyWave& w : listEnemyWave) n += static_cast<int>(w.listEnemy.size());
    return n;
}

int ManagerPile::TotalPlates() const {
    int n = 0;
    for (const PileData& p : listPileData) n += p.numberOfLevel;
    return n;
}

int ManagerRaid::TotalEnemies() const {
    int n = 0;
    for (const EnemyRaidWave& w : listEnemyRaidWave)
        for (const EnemySpawnTurn& t : w.listEnemySpawnTurn) n += static_cast<int>(t.listEnemyData.size());
    return n;
}

}  // namespace Brasswick
