/*
 * Keeps its owner's lists of enemies and piles in range up to date. Trigger contacts add and
 * remove entries as things cross the sphere, while the death and destruction events remove targets
 * that vanish inside it. Until Init has set an owner, contacts and events do nothing.
 */
#include "combat/player_targeter.h"

#include <algorithm>

#include "combat/payload_as.h"
#include "combat/player_state_machine.h"
#include "core/manager_event.h"
#include "engine/core/game_object.h"

namespace Brasswick {
namespace {
// Dead enemies and destroyed piles come as their id or as the object itself.
bool IdOf(const EventPayload& payload, int& id) {
    // Tries each accepted form in turn, since a payload only matches the exact type it was stored
    // as. The quiet PayloadIf is used so that a miss is logged once, after all four have failed.
    if (const int* i = PayloadIf<int>(payload)) return id = *i, true;
    if (const StateMachine* u = PayloadIf<StateMachine>(payload)) return id = u->ID, true;
    if (const IDComponent* c = PayloadIf<IDComponent>(payload)) return id = c->ID, true;
    if (const BaseComponent* c = PayloadIf<BaseComponent>(payload)) return id = c->ID, true;
    if (payload.has_value()) LogPayloadMismatch(payload, typeid(int));
    return false;
}

template <class T>
void RemoveFirstWithId(std::vector<engine::Handle<T>>& list, int id) {
    // Takes out a single entry because entering adds one per contact: a unit listed twice through
    // two colliders stays listed until both have left. Handles whose object is gone are skipped,
    // not removed.
    auto it = std::find_if(list.begin(), list.end(), [id](const engine::Handle<T>& h) { return h && h->ID == id; });
    if (it != list.end()) list.erase(it);
}
}  // namespace

void PlayerTargeter::Awake() {
    if (!arCollider) arCollider = gameObject()->GetComponent<engine::SphereCollider>();
    ManagerEvent::RegEvent(EventCMD::EVENT_ENEMY_DIE, this, &PlayerTargeter::OnEnemyDie);
    ManagerEvent::RegEvent(EventCMD::EVENT_BOSS_DIE, this, &PlayerTargeter::OnEnemyDie);
    ManagerEvent::RegEvent(EventCMD::EVENT_PILE_DESTROYED, this, &PlayerTargeter::OnPileDestroyed);
}

void PlayerTargeter::Init(PlayerStateMachine* o, int layer) {
    owner = o;
    // The radius is copied once, so a later change of AttackRange needs another Init to reach the
    // sphere.
    if (engine::SphereCollider* s = arCollider.Get(); s && o) s->radius = o->AttackRange;
    if (layer >= 0) gameObject()->SetLayer(layer);
}

void PlayerTargeter::OnTriggerEnter(engine::Collider* other) {
    PlayerStateMachine* o = owner.Get();
    if (!o || !other) return;
    engine::GameObject* g = other->gameObject();
    // Units are looked up first; only a collider with no StateMachine on it or its parents is
    // tried as a pile.
    if (StateMachine* unit = g->GetComponentInParent<StateMachine>()) {
        if (unit != o) o->listEnemyInRange.emplace_back(unit);
    } else if (BaseComponent* pile = g->GetComponentInParent<BaseComponent>()) {
        o->listPileInRange.emplace_back(pile);
    }
}

void PlayerTargeter::OnTriggerExit(engine::Collider* other) {
    PlayerStateMachine* o = owner.Get();
    if (!o || !other) return;
    engine::GameObject* g = other->gameObject();
    if (StateMachine* unit = g->GetComponentInParent<StateMachine>())
        RemoveFirstWithId(o->listEnemyInRange, unit->ID);
    else if (BaseComponent* pile = g->GetComponentInParent<BaseComponent>())
        RemoveFirstWithId(o->listPileInRange, pile->ID);
}

void PlayerTargeter::OnEnemyDie(const EventPayload& payload) {
    PlayerStateMachine* o = owner.Get();
    int id = 0;
    if (!o || !IdOf(payload, id)) return;
    // Unlike an exit, a death removes every entry with the id and sweeps out handles to vanished
    // objects: ids 7, 7, gone, 9 with 7 dying leave just 9.
    std::erase_if(o->listEnemyInRange, [id](const engine::Handle<StateMachine>& h) { return !h || h->ID == id; });
}

void PlayerTargeter::OnPileDestroyed(const EventPayload& payload) {
    PlayerStateMachine* o = owner.Get();
    int id = 0;
    if (!o || !IdOf(payload, id)) return;
    std::erase_if(o->listPileInRange, [id](const engine::Handle<BaseComponent>& h) { return !h || h->ID == id; });
}

}  // namespace Brasswick
