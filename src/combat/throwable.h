#pragma once
// A thrown shot (grenade, rocket): one arc to just above the aimed point, then a blast there.
#include "combat/projectile.h"

namespace Brasswick {

class Throwable : public Projectile {
public:
    static constexpr float kArcHeight = 3.0f;
    static constexpr float kArcSeconds = 0.5f;
    static constexpr float kLandingLift = 1.0f;

    bool b = false;  // the arc is running

    void Update() override;
    // Contacts only make a sound; the blast comes at the end of the arc.
    void OnTriggerEnter(engine::Collider*) override { PlayHitSound(); }

private:
    float arcTime_ = 0.0f;
    glm::vec3 arcStart_{0.0f};
    glm::vec3 arcEnd_{0.0f};
    void Land();
};

}  // namespace Brasswick
