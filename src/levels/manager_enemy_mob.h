#pragma once
// The enemy groups placed along a normal or boss level. The level document authors the groups and
// their spawn points; Init spawns every group when the game starts.
#include <vector>

#include <glm/glm.hpp>

#include "core/ez.h"
#include "enemies/enemy_data.h"
#include "enemies/enemy_mob.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class ManagerEnemyMob : public engine::Component {
public:
    Pool<EnemyMob> listEnemyMob;                                // one group template
    std::vector<EnemyMobData> listEnemyMobData;                 // the groups, in order
    std::vector<engine::Handle<engine::GameObject>> listEnemyPosition;  // consumed in order across groups
    int currentEnemyIDs = 0;

    template <class F>
    void Fields(F& f) {
        f("listEnemyMob", listEnemyMob);
        f("listEnemyMobData", listEnemyMobData);
        f("listEnemyPosition", listEnemyPosition);
        f("currentEnemyIDs", currentEnemyIDs);
    }
    unsigned frameHooks() const override { return 0; }

    // Enemies of every group together, as authored.
    int TotalEnemies() const;

    // Spawns every group in order, each at the next spawn points, with enemy IDs counting on from
    // currentEnemyIDs; raises EVENT_DONE_SPWAN_ENEMY with the number spawned. Groups that find too
    // few spawn points spawn what fits, and the shortfall is logged.
    void Init();

private:
    std::vector<glm::vec3> points_;  // reused across groups
};

}  // namespace Brasswick
