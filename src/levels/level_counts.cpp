// Totals the level kinds and tests read from the authored lists.
#include <algorithm>

#include "levels/manager_enemy_mob.h"
#include "levels/manager_final_fight.h"
#include "levels/manager_pile.h"
#include "levels/manager_raid.h"

namespace Brasswick {

// Counts what is authored; Init may spawn fewer when spawn points or the template run out.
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

// Each pile contributes its numberOfLevel, so piles of 3 and 5 give 8.
int ManagerPile::TotalPlates() const {
    int n = 0;
    for (const PileData& p : listPileData) n += p.numberOfLevel;
    return n;
}

int ManagerRaid::TotalEnemies() const {
    int n = 0;
    for (size_t w = 0; w < listEnemyRaidWave.size(); ++w) n += EnemiesInWave(static_cast<int>(w));
    return n;
}

int ManagerRaid::EnemiesInWave(int wave) const {
    // An index outside the list counts as an empty wave, which lets EnemiesNeededAtOnce ask for
    // the wave after the last.
    if (wave < 0 || wave >= static_cast<int>(listEnemyRaidWave.size())) return 0;
    int n = 0;
    for (const EnemySpawnTurn& t : listEnemyRaidWave[static_cast<size_t>(wave)].listEnemySpawnTurn)
        n += static_cast<int>(t.listEnemyData.size());
    return n;
}

int ManagerRaid::EnemiesNeededAtOnce() const {
    int n = 0;
    if (!listEnemyRaidWave.empty() && !listEnemyRaidWave.front().listEnemySpawnTurn.empty())
        n = static_cast<int>(listEnemyRaidWave.front().listEnemySpawnTurn.front().listEnemyData.size());
    // Takes the largest sum of two neighbouring waves. Waves of 4, 6 and 5 give 10, 11 and 5, so
    // the answer is 11; a single wave is paired with 0.
    for (int w = 0; w < static_cast<int>(listEnemyRaidWave.size()); ++w)
        n = std::max(n, EnemiesInWave(w) + EnemiesInWave(w + 1));
    return n;
}

}  // namespace Brasswick
