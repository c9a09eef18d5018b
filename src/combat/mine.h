#pragma once
// A mine: armed where it is laid, it bursts when a unit walks into its range.
#include <string>

#include "combat/summoning_object.h"
#include "engine/physics/sphere_collider.h"

namespace Brasswick {

class Mine : public SummoningObject {
public:
    engine::Handle<engine::SphereCollider> rangeCollider;
    float explodeRadius = 2.5f;
    std::string explodeSound;
    bool triggered = false;
    float Damage = 0.0f;
    bool isCrit = false;

    template <class F>
    void Fields(F& f) {
        SummoningObject::Fields(f);
        f("rangeCollider", rangeCollider);
        f("explodeRadius", explodeRadius);
        f("explodeSound", explodeSound);
    }

    void Init(glm::vec3 spawnPos, float damage, glm::quat rotation, StateMachine* owner, bool isCrit,
              int layerHit) override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Brasswick
