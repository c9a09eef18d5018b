#pragma once
// A member's pick-up sensor: waiting allies join the squad when touched, and the squad's centre
// reports reaching the fighting zone.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Collider;
}

namespace Brasswick {

class PlayerStateMachine;

class CharacterAllyTargeter : public engine::Component {
public:
    engine::Handle<PlayerStateMachine> owner;

    template <class F>
    void Fields(F&) {}
    unsigned frameHooks() const override { return 0; }

    void Init(PlayerStateMachine* o) { owner = o; }
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Brasswick
