/*
 * Init or InitStat arms the blast, and Update counts it down in two stages: first the collider is
 * switched off, then the whole object is deactivated. In between, colliders that enter go through
 * FindHitTarget to DealDamage. Calling InitStat alone keeps the earlier shooter, crit flag and
 * layer.
 */
#include "combat/after_hit_object.h"

#include "combat/hit_target.h"
#include "combat/state_machine.h"
#include "core/ez.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Brasswick {

void AfterHitObject::Init(float radius, StateMachine* shooter, float dmg, bool crit, int layer) {
    sm = shooter;
    InitStat(radius, dmg);
    isCrit = crit;
    gameObject()->SetLayer(layer);
}

void AfterHitObject::InitStat(float radius, float dmg) {
    if (engine::SphereCollider* c = col.Get()) {
        c->radius = radius;
        c->SetEnabled(true);
    }
    damage = dmg;
    canDisapear = true;
    timeLeft = timeTillDisappear;
    transform().SetLocalScale(glm::vec3(1.0f));
}

bool AfterHitObject::harmful() const {
    const engine::SphereCollider* c = col.Get();
    return canDisapear && c && c->enabled();
}

void AfterHitObject::OnTriggerEnter(engine::Collider* other) {
    if (!harmful()) return;
    const HitTarget target = FindHitTarget(other);
    if (target.any()) DealDamage(target, damage, sm.Get(), isCrit);
}

void AfterHitObject::Update() {
    if (!canDisapear) return;
    timeLeft -= Ez::TimeMod();
    // With timeTillDisappear at 1.0 the collider goes off once timeLeft reaches 0.5, and the
    // object stays active for the remaining half.
    if (timeLeft <= timeTillDisappear - kHarmfulSeconds)
        if (engine::SphereCollider* c = col.Get()) c->SetEnabled(false);
    if (timeLeft <= 0.0f) {
        canDisapear = false;
        gameObject()->SetActive(false);
    }
}

}  // namespace Brasswick
