/*
 * Arms a pooled mine where it is laid and bursts it on contact with a unit. Init resets the state,
 * and OnTriggerEnter swaps the mine for an effect and a blast that carries the damage.
 */
#include "combat/mine.h"

#include "combat/hit_target.h"
#include "combat/state_machine.h"
#include "core/manager_audio.h"
#include "engine/core/transform.h"

namespace Brasswick {

// The rotation is ignored. Clearing triggered lets a reused mine go off again.
void Mine::Init(glm::vec3 spawnPos, float damage, glm::quat, StateMachine* sm, bool crit, int layerHit) {
    gameObject()->SetLayer(layerHit);
    transform().SetPosition(spawnPos);
    owner = sm;
    Damage = damage;
    isCrit = crit;
    triggered = false;
    if (engine::SphereCollider* c = rangeCollider.Get()) c->SetEnabled(true);
}

void Mine::Update() { transform().SetLocalScale(glm::vec3(1.0f)); }

void Mine::OnTriggerEnter(engine::Collider* other) {
    if (triggered) return;
    if (!explodeSound.empty()) ManagerAudio::PlaySound(explodeSound, false);
    const HitTarget target = FindHitTarget(other);
    // The unit that laid the mine does not set it off.
    if (!target.unit || target.unit == owner.Get()) return;
    triggered = true;
    const glm::vec3 at = transform().position();
    if (HitEffect* fx = Ez::GetClone(listHitEffect, 0, false)) {
        fx->transform().SetPosition(at);
        fx->Init(explodeRadius);
    }
    // The blast inherits the layer that Init gave the mine; an empty pool just skips it.
    if (AfterHitObject* blast = Ez::GetClone(listAfterHitObject, 0, false)) {
        blast->transform().SetPosition(at);
        blast->Init(explodeRadius, owner.Get(), Damage, isCrit, gameObject()->layer());
    }
    // Deactivated and not destroyed, so the mine can be laid again through Init.
    gameObject()->SetActive(false);
}

}  // namespace Brasswick
