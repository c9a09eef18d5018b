/*
 * Flies a thrown shot along a timed arc and sets off its landing effects at the end. Update takes
 * startMoving as a one-time request, and b then marks the flight until Land clears it.
 */
#include "combat/throwable.h"

#include <glm/glm.hpp>

#include "engine/core/transform.h"

namespace Brasswick {

void Throwable::Update() {
    engine::Transform& t = transform();
    if (startMoving) {
        // A new launch (Init sets startMoving again): start its arc.
        startMoving = false;
        b = true;
        arcTime_ = 0.0f;
        arcStart_ = t.position();
        arcEnd_ = {to.x, to.y + kLandingLift, to.z};
    }
    if (!b) return;
    arcTime_ += Ez::TimeMod();
    const float k = glm::clamp(arcTime_ / kArcSeconds, 0.0f, 1.0f);
    // 4k(1 - k) is 0 at both ends and 1 at k = 0.5, so the arc rises kArcHeight above the straight
    // line halfway.
    const glm::vec3 p = glm::mix(arcStart_, arcEnd_, k) + glm::vec3(0, 4.0f * kArcHeight * k * (1.0f - k), 0);
    t.SetPosition(p);
    if (k >= 1.0f) Land();
}

void Throwable::Land() {
    b = false;
    InitAfterInitObject();
    PlayHitSound();
    InitHitEffect();
    gameObject()->SetActive(false);
}

}  // namespace Brasswick
