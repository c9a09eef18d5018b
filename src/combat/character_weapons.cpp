/*
 * Keeps a record of what the unit asked for, and Init clears the shooting state and the shot
 * count.
 */
#include "combat/character_weapons.h"

#include "combat/state_machine.h"

namespace Brasswick {

void CharacterWeapons::Init(WeaponType type, StateMachine& owner, std::string_view layer) {
    currentWeaponType = type;
    projectileLayer_ = std::string(layer);
    shooting_ = false;
    shotsAsked_ = 0;
    owner.AttackRange = attackRange;
}

void CharacterWeapons::ShootMain(glm::vec3 target) {
    shooting_ = true;
    lastTarget_ = target;
    ++shotsAsked_;
}

// Moves only the remembered target; shooting_ and shotsAsked_ follow the main weapon.
void CharacterWeapons::ShootSecond(glm::vec3 target) { lastTarget_ = target; }

}  // namespace Brasswick
