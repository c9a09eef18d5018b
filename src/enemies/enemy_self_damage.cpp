#include "enemies/enemy_self_damage.h"

#include "combat/player_state_machine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace Brasswick {
namespace {
// On for one physics step rather than one frame: physics runs at its own fixed rate, so the frame
// after a swing made from inside a frame may have no step at all and the blow would meet nobody.
// A little more than one step's time guarantees a step; a member already inside enters once.
engine::Routine EnableForOneStep(engine::Handle<engine::CapsuleCollider> capsule) {
    if (engine::CapsuleCollider* c = capsule.Get()) c->SetEnabled(true);
    co_await engine::NextFrame();
    co_await engine::WaitSeconds{engine::Time::fixedDeltaTime() * 1.5f};
    if (engine::CapsuleCollider* c = capsule.Get()) c->SetEnabled(false);
}
}  // namespace

void EnemySelfDamage::Awake() {
    if (!col) col = gameObject()->GetComponent<engine::CapsuleCollider>();
}

void EnemySelfDamage::Init(float d, float range, StateMachine* owner) {
    if (engine::CapsuleCollider* c = col.Get()) c->radius = range;
    damage = d;
    sm = owner;
}

void EnemySelfDamage::SpinAttack() { StartRoutine(EnableForOneStep(col)); }

void EnemySelfDamage::OnTriggerEnter(engine::Collider* other) {
    engine::CapsuleCollider* c = col.Get();
    if (!c || !c->enabled() || !other || other->isTrigger) return;
    if (PlayerStateMachine* member = other->gameObject()->GetComponentInParent<PlayerStateMachine>())
        member->Hit(damage, sm.Get(), false);
}

}  // namespace Brasswick
