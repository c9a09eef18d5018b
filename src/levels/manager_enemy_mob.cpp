/*
 * Turns the authored enemy groups into spawned ones in a single pass. Spawn points and enemy IDs
 * each run on from one group to the next, and the closing event reports how many enemies really
 * came out.
 */
#include "levels/manager_enemy_mob.h"

#include <string>

#include "core/manager_event.h"

namespace Brasswick {

void ManagerEnemyMob::Init() {
    Ez::Refresh(listEnemyMob);
    size_t next = 0;
    int total = 0;
    for (size_t g = 0; g < listEnemyMobData.size(); ++g) {
        const std::vector<EnemyData>& enemies = listEnemyMobData[g].enemyData;
        // The inner min keeps the unsigned subtraction from wrapping. With 10 points and two
        // groups of 6, the first gets 6, the second 4.
        const size_t fits = std::min(enemies.size(), listEnemyPosition.size() - std::min(next, listEnemyPosition.size()));
        if (fits < enemies.size())
            Ez::LogError("ManagerEnemyMob: group " + std::to_string(g) + " has " + std::to_string(enemies.size()) +
                         " enemies but only " + std::to_string(fits) + " spawn points are left; " +
                         std::to_string(enemies.size() - fits) + " not spawned");
        points_.clear();
        for (size_t i = 0; i < fits; ++i) {
            engine::GameObject* at = listEnemyPosition[next + i].Get();
            if (!at) Ez::LogError("ManagerEnemyMob: spawn point " + std::to_string(next + i) + " is missing; its enemy stands at the spawner");
            points_.push_back(at ? at->transform().position() : transform().position());
        }
        // Advances even if the group then finds no template, so later groups keep their own
        // points.
        next += fits;
        EnemyMob* mob = Ez::GetCloneWithParent(listEnemyMob, 0, &transform());
        if (!mob) {
            Ez::LogError("ManagerEnemyMob: no group template; group " + std::to_string(g) + " not spawned");
            continue;
        }
        const int spawned = mob->Init(currentEnemyIDs, static_cast<int>(g), enemies, points_);
        currentEnemyIDs += spawned;
        total += spawned;
    }
    // Raised even when the total is 0.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_DONE_SPWAN_ENEMY, total);
}

}  // namespace Brasswick
