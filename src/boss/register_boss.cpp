/*
 * Enters the boss state machine in the component registry under its type name, so that documents
 * can name it.
 */
#include "boss/register_boss.h"

#include "boss/boss_state_machine.h"
#include "combat/manager_character_cosmetic.h"
#include "enemies/enemy_targeter.h"
#include "engine/core/component_registry.h"

namespace Brasswick {

void RegisterBossComponents() {
    using engine::ComponentRegistry::Register;
    Register<BossStateMachine>("BossStateMachine");
}

}  // namespace Brasswick
