#pragma once
// What a shot can meet: a unit (takes Hit) or a gold pile (takes the damage), found from a collider.
#include "engine/physics/collider.h"

namespace Brasswick {

class StateMachine;
class BaseComponent;

struct HitTarget {
    StateMachine* unit = nullptr;
    BaseComponent* pile = nullptr;
    bool any() const { return unit || pile; }
};

HitTarget FindHitTarget(engine::Collider* collider);
// Hands the damage to the target: Hit for a unit, OnCollisionWithProjectile for a pile.
void DealDamage(const HitTarget& target, float damage, StateMachine* attacker, bool isCrit);

}  // namespace Brasswick
