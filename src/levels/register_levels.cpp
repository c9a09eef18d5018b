/*
 * Puts the level components into the engine's component registry, each under a string equal to its
 * class name. Those strings are the type names level documents use, so renaming a class must leave
 * its string unchanged, or existing documents no longer match anything registered here.
 */
#include "levels/register_levels.h"

#include "combat/fighting_zone.h"
#include "engine/core/component_registry.h"
#include "levels/boss_demo.h"
#include "levels/enemies_demo.h"
#include "levels/final_fight_demo.h"
#include "levels/manager_gameplay.h"
#include "levels/map_kinds.h"

namespace Brasswick {

void RegisterLevelComponents() {
    using engine::ComponentRegistry::Register;
    Register<MapNormal>("MapNormal");
    Register<MapBoss>("MapBoss");
    Register<MapBonus>("MapBonus");
    Register<MapRaid>("MapRaid");
    Register<ManagerEnemyMob>("ManagerEnemyMob");
    Register<ManagerFinalFight>("ManagerFinalFight");
    Register<ManagerAllyMob>("ManagerAllyMob");
    Register<ManagerBoss>("ManagerBoss");
    Register<ManagerRaid>("ManagerRaid");
    Register<FightingZone>("FightingZone");
    Register<SquadAnchor>("SquadAnchor");
    Register<ManagerGameplay>("ManagerGameplay");
    Register<FinalFightDemo>("FinalFightDemo");
    Register<EnemiesDemo>("EnemiesDemo");
    Register<BossDemo>("BossDemo");
}

}  // namespace Brasswick
