#include "combat/register_combat.h"

#include "combat/ally.h"
#include "combat/ally_mob.h"
#include "combat/base_component.h"
#include "combat/bone_follower.h"
#include "combat/character_ally_targeter.h"
#include "combat/character_weapons.h"
#include "combat/manager_character_cosmetic.h"
#include "combat/mob_controller.h"
#include "combat/player_state_machine.h"
#include "combat/player_targeter.h"
#include "combat/squad_demo.h"
#include "engine/core/component_registry.h"

namespace Brasswick {

void RegisterCombatComponents() {
    using engine::ComponentRegistry::Register;
    Register<BaseComponent>("BaseComponent");
    Register<CharacterWeapons>("CharacterWeapons");
    Register<PlayerStateMachine>("PlayerStateMachine");
    Register<PlayerTargeter>("PlayerTargeter");
    Register<CharacterAllyTargeter>("CharacterAllyTargeter");
    Register<ManagerCharacterCosmetic>("ManagerCharacterCosmetic");
    Register<BoneFollower>("BoneFollower");
    Register<Ally>("Ally");
    Register<AllyMob>("AllyMob");
    Register<MobController>("MobController");
    Register<SquadDemo>("SquadDemo");
}

}  // namespace Brasswick
