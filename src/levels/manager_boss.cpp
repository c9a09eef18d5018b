/*
 * Closes the arena entrance, takes one boss from the pool, stands it at the portal and initialises
 * it, keeping a handle that boss() reads afterwards.
 */
#include "levels/manager_boss.h"

#include "engine/core/transform.h"
#include "levels/map_data.h"

namespace Brasswick {

StateMachine* ManagerBoss::Init(MapData* level) {
    Ez::Refresh(listBoss);
    if (engine::GameObject* wall = blockEntrance.Get()) wall->SetActive(true);
    StateMachine* boss = Ez::GetClone(listBoss, 0, true);
    if (!boss) {
        Ez::LogError("ManagerBoss: " + gameObject()->name() + " has no boss template; the level cannot be won");
        return nullptr;
    }
    const engine::GameObject* portal = level ? level->Portal.Get() : nullptr;
    if (!portal) Ez::LogError("ManagerBoss: the level has no portal; the boss comes out at " + gameObject()->name());
    glm::vec3 at = portal ? portal->transform().position() : transform().position();
    // Only the portal's ground position counts: one at (3, 2, 40) puts the boss at (3, 0, 40).
    at.y = 0.0f;
    boss->transform().SetPosition(at);
    boss->Init(at, kBossId, kBossGroup, WeaponType::Axe, kTriggerRange, GameDifficulty::NORMAL);
    // Facing the arena's entrance, where the squad comes from.
    boss->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    boss_ = boss;
    return boss;
}

}  // namespace Brasswick
