/*
 * Strikes what stands in front of the holder with a box query instead of a projectile. The
 * holder's side picks both the layers searched and whether the base class paces the swing.
 */
#include "combat/melee_weapon.h"

#include "combat/state_machine.h"
#include "engine/core/layers.h"
#include "engine/physics/physics.h"

namespace Brasswick {

uint32_t MeleeWeapon::targetMask() const {
    if (isEnemyWeapon()) return engine::Layers::Mask({"Player"});
    return engine::Layers::Mask({"Enemy", "Boss"});
}

void MeleeWeapon::Shoot(glm::vec3 to) {
    if (!isEnemyWeapon()) {
        Weapon::Shoot(to);
        return;
    }
    Fire(to);
    // Counted here because this path goes around Weapon::Shoot.
    ++shotsFired_;
}

void MeleeWeapon::Fire(glm::vec3) {
    StateMachine* sm = owner.Get();
    if (!sm) return;
    // Played before the search, so a swing that hits nothing still shows.
    sm->PlayUpperAnim(AnimType::Shoot, true);
    const engine::Transform& t = sm->transform();
    // With an attackRange of 2 the centre lies 1 unit ahead of the holder.
    const glm::vec3 center = t.position() + t.forward() * (attackRange * 0.5f);
    if (found_.capacity() < 16) found_.reserve(16);
    engine::Physics::OverlapBox(center, {0.5f, 0.5f, attackRange}, t.rotation(), targetMask(), found_);
    if (found_.empty()) return;
    // The collider may belong to a child object, so the unit is looked up through its parents.
    if (StateMachine* target = found_.front()->gameObject()->GetComponentInParent<StateMachine>())
        if (target != sm) target->Hit(WeaponDamage, sm, ratio.Calculate());
}

}  // namespace Brasswick
