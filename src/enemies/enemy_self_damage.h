#pragma once
// Contact damage of a big unit (bosses): while the capsule is on, a squad member whose body
// enters it takes the damage. SpinAttack turns it on for one frame, so those inside are hit once.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/physics/capsule_collider.h"

namespace Brasswick {

class StateMachine;

class EnemySelfDamage : public engine::Component {
public:
    engine::Handle<engine::CapsuleCollider> col;
    float damage = 0.0f;
    engine::Handle<StateMachine> sm;

    template <class F>
    void Fields(F& f) {
        f("col", col);
        f("damage", damage);
    }
    unsigned frameHooks() const override { return 0; }

    void Awake() override;
    void Init(float damage, float range, StateMachine* owner);
    void SpinAttack();
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Brasswick
