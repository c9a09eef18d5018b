/*
 * A collider is resolved to its owner by searching up its parents, and the damage then goes to
 * whichever kind was found.
 */
#include "combat/hit_target.h"

#include <algorithm>
#include <cmath>

#include "combat/base_component.h"
#include "combat/state_machine.h"
#include "engine/core/game_object.h"

namespace Brasswick {

HitTarget FindHitTarget(engine::Collider* collider) {
    HitTarget t;
    if (!collider || !collider->alive()) return t;
    engine::GameObject* g = collider->gameObject();
    t.unit = g->GetComponentInParent<StateMachine>();
    // A unit takes precedence; a pile is looked for only when no unit is found, so at most one
    // pointer is set.
    if (!t.unit) t.pile = g->GetComponentInParent<BaseComponent>();
    return t;
}

void DealDamage(const HitTarget& target, float damage, StateMachine* attacker, bool isCrit) {
    if (target.unit) {
        target.unit->Hit(damage, attacker, isCrit);
    } else if (target.pile) {
        target.pile->OnCollisionWithProjectile(damage);
    }
}

}  // namespace Brasswick
