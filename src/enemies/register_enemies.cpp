/*
 * Ties each enemy component class to the string the component registry knows it by. The strings
 * are what documents refer to, so a class can be renamed freely, but changing its string leaves
 * documents with the old name unmatched.
 */
#include "enemies/register_enemies.h"

#include "combat/manager_character_cosmetic.h"
#include "enemies/enemy_alphabet_body.h"
#include "enemies/enemy_alphabet_state_machine.h"
#include "enemies/enemy_mob.h"
#include "enemies/enemy_self_damage.h"
#include "enemies/enemy_state_machine.h"
#include "enemies/enemy_targeter.h"
#include "engine/core/component_registry.h"

namespace Brasswick {

void RegisterEnemyComponents() {
    using engine::ComponentRegistry::Register;
    Register<EnemyStateMachine>("EnemyStateMachine");
    Register<EnemyAlphabetStateMachine>("EnemyAlphabetStateMachine");
    Register<EnemyAlphaBetBody>("EnemyAlphaBetBody");
    Register<EnemyTargeter>("EnemyTargeter");
    Register<EnemySelfDamage>("EnemySelfDamage");
    Register<EnemyMob>("EnemyMob");
}

}  // namespace Brasswick
