/*
 * On the first Update only, places the squad and then spawns the enemy groups; either one missing
 * is logged without stopping the other.
 */
#include "levels/enemies_demo.h"

#include "core/ez.h"

namespace Brasswick {

void EnemiesDemo::Update() {
    if (done_) return;
    done_ = true;
    if (MobController* s = squad.Get()) {
        // Without a spawn point the squad is set up where it already stands.
        if (engine::GameObject* at = spawn.Get())
            s->Init(at->transform(), false);
        else
            s->Init(s->transform().position(), false);
    } else {
        Ez::LogError("EnemiesDemo: no squad to show");
    }
    if (ManagerEnemyMob* g = groups.Get())
        g->Init();
    else
        Ez::LogError("EnemiesDemo: no enemy groups to show");
}

}  // namespace Brasswick
