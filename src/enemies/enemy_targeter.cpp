#include "enemies/enemy_targeter.h"

#include "combat/player_found_data.h"
#include "combat/player_state_machine.h"
#include "core/manager_event.h"
#include "enemies/enemy_state_machine.h"
#include "engine/core/game_object.h"

namespace Brasswick {

void EnemyTargeter::Awake() {
    if (!col) col = gameObject()->GetComponent<engine::SphereCollider>();
}

void EnemyTargeter::Init(EnemyStateMachine* enemy) {
    owner = enemy;
    if (engine::SphereCollider* s = col.Get()) {
        if (enemy) s->radius = enemy->TriggerRange;
        s->SetEnabled(true);
    }
}

void EnemyTargeter::DisableCol() {
    if (engine::SphereCollider* s = col.Get()) s->SetEnabled(false);
}

void EnemyTargeter::OnTriggerEnter(engine::Collider* other) {
    EnemyStateMachine* o = owner.Get();
    if (!o || o->isDead || !other) return;
    // Only a member's body counts: its pickup sphere is a trigger too and would report it twice.
    if (other->isTrigger) return;
    PlayerStateMachine* member = other->gameObject()->GetComponentInParent<PlayerStateMachine>();
    if (!member) return;
    o->AddTarget(member);
    PlayerFoundData found;
    found.EnemyID = o->ID;
    found.Player = member;
    found.MobID = o->MobID;
    // By pointer: read during the call; a copy would reach the heap for every sighting.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_FOUND_PLAYER, static_cast<const PlayerFoundData*>(&found));
}

}  // namespace Brasswick
