#pragma once
// An enemy's detection sphere: a squad member whose body enters it becomes a target of its owner,
// and the owner's group hears of it (EVENT_FOUND_PLAYER).
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/physics/sphere_collider.h"

namespace Brasswick {

class EnemyStateMachine;

class EnemyTargeter : public engine::Component {
public:
    engine::Handle<EnemyStateMachine> owner;
    engine::Handle<engine::SphereCollider> col;

    template <class F>
    void Fields(F& f) {
        f("col", col);
    }
    unsigned frameHooks() const override { return 0; }

    void Awake() override;
    // Radius from the owner's TriggerRange; the sphere is turned on.
    void Init(EnemyStateMachine* enemy);
    void DisableCol();
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Brasswick
