/*
 * Init starts the burst and sets its lifetime from the particle system; Update counts that down,
 * then stops and deactivates it.
 */
#include "combat/hit_effect.h"

#include "core/ez.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Brasswick {

void HitEffect::Init(float r) {
    radius = r;
    // Stays zero without a particle system, so the next Update ends the effect.
    timeLeft = 0.0f;
    if (engine::ParticleSystem* p = ps.Get()) {
        p->Play();
        timeLeft = p->duration;
    }
    canDisapear = true;
    transform().SetLocalScale(glm::vec3(radius));
}

void HitEffect::Update() {
    if (!canDisapear) return;
    timeLeft -= Ez::TimeMod();
    if (timeLeft > 0.0f) return;
    canDisapear = false;
    if (engine::ParticleSystem* p = ps.Get()) p->Stop();
    gameObject()->SetActive(false);
}

}  // namespace Brasswick
