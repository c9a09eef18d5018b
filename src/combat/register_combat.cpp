/*
 * Ties the combat component classes to strings in the engine's component registry. It is one flat
 * run of calls without branches, and each string equals the name of the class it is paired with.
 */
#include "combat/register_combat.h"

#include "combat/ally.h"
#include "combat/ally_mob.h"
#include "combat/base_component.h"
#include "combat/bone_follower.h"
#include "combat/character_ally_targeter.h"
#include "combat/after_hit_object.h"
#include "combat/character_weapons.h"
#include "combat/hit_effect.h"
#include "combat/manager_character_weapon.h"
#include "combat/manager_pooling.h"
#include "combat/melee_weapon.h"
#include "combat/mine.h"
#include "combat/projectile.h"
#include "combat/shootable_object.h"
#include "combat/shotgun.h"
#include "combat/straight_weapon.h"
#include "combat/summoning_weapon.h"
#include "combat/text_damage.h"
#include "combat/throwable.h"
#include "combat/training_dummy.h"
#include "combat/weapons_demo.h"
#include "combat/manager_character_cosmetic.h"
#include "combat/mob_controller.h"
#include "combat/player_state_machine.h"
#include "combat/player_targeter.h"
#include "combat/squad_demo.h"
#include "engine/core/component_registry.h"

namespace Brasswick {

// Run this before anything looks these types up by name. A new component that content should be
// able to name needs its own line here.
void RegisterCombatComponents() {
    using engine::ComponentRegistry::Register;
    // The string is the key that content uses, so renaming a class must leave its string alone or
    // existing documents stop matching. The compiler does not check that the two agree.
    Register<BaseComponent>("BaseComponent");
    Register<CharacterWeapons>("CharacterWeapons");
    Register<ManagerCharacterWeapon>("ManagerCharacterWeapon");
    Register<StraightWeapon>("StraightWeapon");
    Register<Grenade>("Grenade");
    Register<Shotgun>("Shotgun");
    Register<MeleeWeapon>("MeleeWeapon");
    Register<SummoningWeapon>("SummoningWeapon");
    Register<Mine>("Mine");
    // ShootableObject has no entry of its own; its derived Drone and Turret are what content can
    // name.
    Register<Drone>("Drone");
    Register<Turret>("Turret");
    // Projectile is likewise left out, and its two bullet types stand in for it.
    Register<Bullet>("Bullet");
    Register<StraightThroughBullet>("StraightThroughBullet");
    Register<Throwable>("Throwable");
    Register<ManagerPooling>("ManagerPooling");
    Register<HitEffect>("HitEffect");
    Register<AfterHitObject>("AfterHitObject");
    Register<TextDamage>("TextDamage");
    Register<TrainingDummy>("TrainingDummy");
    Register<WeaponsDemo>("WeaponsDemo");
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
