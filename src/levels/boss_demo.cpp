/*
 * On the first Update only, sets up the squad and then brings out the boss; the two steps are
 * independent, so a missing squad is logged and the boss still appears.
 */
#include "levels/boss_demo.h"

#include "levels/manager_boss.h"

namespace Brasswick {

void BossDemo::Update() {
    if (done_) return;
    // Set before the work, so a missing squad or boss is logged once rather than every frame.
    done_ = true;
    if (MobController* s = squad.Get()) {
        if (engine::GameObject* at = spawn.Get())
            s->Init(at->transform(), true);
        else
            s->Init(s->transform().position(), true);
    } else {
        Ez::LogError("BossDemo: no squad to show");
    }
    StateMachine* boss = Ez::GetClone(listBoss, 0, true);
    if (!boss) {
        Ez::LogError("BossDemo: no boss to show");
        return;
    }
    // Without a bossSpawn the boss comes out where this object stands.
    glm::vec3 at = bossSpawn ? bossSpawn->transform().position() : transform().position();
    boss->transform().SetPosition(at);
    boss->Init(at, ManagerBoss::kBossId, ManagerBoss::kBossGroup, WeaponType::Axe, ManagerBoss::kTriggerRange,
               GameDifficulty::NORMAL);
    boss->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
}

}  // namespace Brasswick
