#pragma once
// The enemy groups placed along a normal or boss level. The level document authors the groups and
// their spawn points; the spawner's behaviour belongs to the enemy units.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "levels/enemy_data.h"

namespace Brasswick {

class ManagerEnemyMob : public engine::Component {
public:
    std::vector<EnemyMobData> listEnemyMobData;                 // the groups, in order
    std::vector<engine::Handle<engine::GameObject>> listEnemyPosition;  // consumed in order across groups
    int currentEnemyIDs = 0;

    template <class F>
    void Fields(F& f) {
        f("listEnemyMobData", listEnemyMobData);
        f("listEnemyPosition", listEnemyPosition);
        f("currentEnemyIDs", currentEnemyIDs);
    }
    unsigned frameHooks() const override { return 0; }

    // Enemies of every group together.
    int TotalEnemies() const;
};

}  // namespace Brasswick
