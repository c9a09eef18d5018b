#include "enemies/enemy_self_damage.h"

#include "combat/player_state_machine.h"
#include "engine/core/game_object.h"

namespace Brasswick {
namespace {
engine::Routine EnableForOneFrame(engine::Handle<engine::CapsuleCollider> capsule) {
    if (engine::CapsuleCollider* c = capsule.Get()) c->SetEnabled(true);
    co_await engine::NextFrame();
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

void EnemySelfDamage::SpinAttack() { StartRoutine(EnableForOneFrame(col)); }

void EnemySelfDamage::OnTriggerEnter(engine::Collider* other) {
    engine::CapsuleCollider* c = col.Get();
    if (!c || !c->enabled() || !other || other->isTrigger) return;
    if (PlayerStateMachine* member = other->gameObject()->GetComponentInParent<PlayerStateMachine>())
        member->Hit(damage, sm.Get(), false);
}

}  // namespace Brasswick
