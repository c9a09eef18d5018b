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
    if (!t.unit) t.pile = g->GetComponentInParent<BaseComponent>();
    return t;
}

void DealDamage(const HitTarget& target, float damage, StateMachine* attacker, bool isCrit) {
    if (target.unit) {
        target.unit->Hit(damage, attacker, isCrit);
    } else if (target.pile) {
        // Piles count whole hit points; their own reaction to a hit belongs to the pile itself.
        target.pile->Hp = std::max(0, target.pile->Hp - static_cast<int>(std::lround(damage)));
    }
}

}  // namespace Brasswick
