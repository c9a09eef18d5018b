#pragma once
// A member's target sensor: a sphere trigger of the member's attack range that lists the enemies
// and gold piles inside it on the member.
#include "core/my_event.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/physics/sphere_collider.h"

namespace Brasswick {

class PlayerStateMachine;

class PlayerTargeter : public engine::Component {
public:
    engine::Handle<engine::SphereCollider> arCollider;
    engine::Handle<PlayerStateMachine> owner;

    template <class F>
    void Fields(F& f) {
        f("arCollider", arCollider);
    }
    unsigned frameHooks() const override { return 0; }

    void Awake() override;
    void Init(PlayerStateMachine* owner, int layer);
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnEnemyDie(const EventPayload& payload);
    void OnPileDestroyed(const EventPayload& payload);
};

}  // namespace Brasswick
