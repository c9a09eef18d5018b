/*
 * Gives a summoned shooter its targets, its aim and its fire. Trigger contacts fill two lists,
 * enemies and piles, and contacts ending, deaths and destroyed piles shrink them again. On an
 * update ShootStep reads both lists, turns the rotating part and calls the weapon. Drone moves
 * towards its owner before that step, while Turret takes the step just while its visual is shown
 * and otherwise waits to reappear beside its owner. Awake registers the events and Init supplies
 * the owner, without which a Drone stays put and a Turret does nothing.
 */
#include "combat/shootable_object.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "combat/payload_as.h"
#include "combat/player_state_machine.h"
#include "combat/state_machine.h"
#include "core/manager_event.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"

namespace Brasswick {
namespace {
// Dead enemies and destroyed piles come as their id or as the object itself.
bool IdOf(const EventPayload& payload, int& id) {
    if (const int* i = PayloadIf<int>(payload)) return id = *i, true;
    if (const StateMachine* u = PayloadIf<StateMachine>(payload)) return id = u->ID, true;
    if (const BaseComponent* c = PayloadIf<BaseComponent>(payload)) return id = c->ID, true;
    if (const IDComponent* c = PayloadIf<IDComponent>(payload)) return id = c->ID, true;
    // An empty payload fails quietly, while a filled one of an unexpected type is logged before
    // the caller ignores it.
    if (payload.has_value()) LogPayloadMismatch(payload, typeid(int));
    return false;
}

// The last entry with the id, as a unit leaving or dying removes its latest entry.
template <class T>
void RemoveLastWithId(std::vector<engine::Handle<T>>& list, int id) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && (*it)->ID == id) {
            // A reverse iterator's base() lies one past its element, so the iterator is advanced
            // first. With three entries and a match at index 1, it.base() is index 2 and
            // next(it).base() is index 1.
            list.erase(std::next(it).base());
            return;
        }
}

// Rotation whose +Z is `f` (horizontal) and +Y is up.
glm::quat HeadingRotation(glm::vec3 f) {
    // `f` must have unit length and must not be vertical, or the cross product is zero and cannot
    // be normalised. For f = (0, 0, 1), r is (1, 0, 0) and the result is the identity.
    const glm::vec3 r = glm::normalize(glm::cross(glm::vec3(0, 1, 0), f));
    return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}

template <class T>
bool HasId(const std::vector<engine::Handle<T>>& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const engine::Handle<T>& h) { return h && h->ID == id; });
}

// Compares squared distances, which order the same as real ones without a square root. Inactive
// objects are skipped but stay listed, so they count again once reactivated. On a tie the earlier
// entry wins, and null means no usable target.
template <class T>
T* Closest(const std::vector<engine::Handle<T>>& list, glm::vec3 from) {
    T* best = nullptr;
    float bestD = 0.0f;
    for (auto& h : list) {
        T* t = h.Get();
        if (!t || !t->gameObject()->activeInHierarchy()) continue;
        const glm::vec3 d = t->transform().position() - from;
        const float d2 = glm::dot(d, d);
        if (!best || d2 < bestD) best = t, bestD = d2;
    }
    return best;
}
}  // namespace

void ShootableObject::Awake() {
    ManagerEvent::RegEvent(EventCMD::EVENT_ENEMY_DIE, this, &ShootableObject::OnEnemyDie);
    ManagerEvent::RegEvent(EventCMD::EVENT_PILE_DESTROYED, this, &ShootableObject::OnPileDestroyed);
    listEnemyInRange.reserve(16);
    listPileInRange.reserve(8);
}

void ShootableObject::Init(glm::vec3 spawnPos, float, glm::quat, StateMachine* sm, bool, int layerHit) {
    gameObject()->SetLayer(layerHit);
    owner = sm;
    transform().SetPosition(spawnPos);
    if (engine::GameObject* r = rotatePart.Get()) r->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (Weapon* w = weapon.Get())
        w->Init(sm, engine::Layers::NameToLayer("PlayerProjectile"), WeaponType::AK47, false);
    // Without an owner the spawn point stands in, which makes both direction and distance zero.
    const glm::vec3 ownerPos = sm ? sm->transform().position() : spawnPos;
    direction = ownerPos - spawnPos;
    distance = glm::length(spawnPos - ownerPos);
    if (engine::SphereCollider* c = collider.Get()) c->radius = attackRange;
    transform().SetLocalScale(glm::vec3(kSummonedScale));
}

void ShootableObject::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* g = other->gameObject();
    if (StateMachine* unit = g->GetComponentInParent<StateMachine>()) {
        // Squad members are on the owner's side.
        if (dynamic_cast<PlayerStateMachine*>(unit) || unit == owner.Get()) return;
        // Contact with a unit already listed adds nothing, so the list holds one entry per id.
        if (!HasId(listEnemyInRange, unit->ID)) listEnemyInRange.emplace_back(unit);
    } else if (BaseComponent* pile = g->GetComponentInParent<BaseComponent>()) {
        if (!HasId(listPileInRange, pile->ID)) listPileInRange.emplace_back(pile);
    }
}

void ShootableObject::OnTriggerExit(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* g = other->gameObject();
    if (StateMachine* unit = g->GetComponentInParent<StateMachine>())
        RemoveLastWithId(listEnemyInRange, unit->ID);
    else if (BaseComponent* pile = g->GetComponentInParent<BaseComponent>())
        RemoveLastWithId(listPileInRange, pile->ID);
}

// Drops the dead enemy without waiting for its contact to end. An id that is not listed changes
// nothing, so deaths elsewhere on the level are harmless here.
void ShootableObject::OnEnemyDie(const EventPayload& payload) {
    int id = 0;
    if (IdOf(payload, id)) RemoveLastWithId(listEnemyInRange, id);
}

void ShootableObject::OnPileDestroyed(const EventPayload& payload) {
    int id = 0;
    if (IdOf(payload, id)) RemoveLastWithId(listPileInRange, id);
}

void ShootableObject::ShootStep() {
    const glm::vec3 here = transform().position();
    StateMachine* enemy = Closest(listEnemyInRange, here);
    // Piles are an aim target just when no enemy is available.
    BaseComponent* pile = enemy ? nullptr : Closest(listPileInRange, here);
    engine::GameObject* turn = rotatePart.Get();
    if (!enemy && !pile) {
        if (turn) turn->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        return;
    }
    const glm::vec3 target = enemy ? enemy->transform().position() : pile->transform().position();
    glm::vec3 flat = target - here;
    // Height is dropped so the part turns about the vertical axis and does not tilt towards higher
    // or lower targets.
    flat.y = 0.0f;
    // A target almost straight above or below leaves no heading to normalise, so the part keeps
    // its rotation.
    if (turn && glm::dot(flat, flat) > 1e-6f) {
        const glm::quat goal = HeadingRotation(glm::normalize(flat));
        // The share of the remaining turn made in this step: a TimeMod of 0.02 gives 0.12. The
        // clamp stops a long frame from turning past the goal.
        const float k = glm::clamp(Ez::TimeMod() * kTurnRate, 0.0f, 1.0f);
        turn->transform().SetRotation(glm::slerp(turn->transform().rotation(), goal, k));
    }
    Weapon* w = weapon.Get();
    if (!w) return;
    if (enemy) w->Shoot(enemy->transform().position());
    if (BaseComponent* p = Closest(listPileInRange, here)) w->Shoot(p->transform().position());
}

void Drone::Update() {
    StateMachine* sm = owner.Get();
    if (canMove && sm) {
        const glm::vec3 goal = sm->transform().position() - direction * distance;
        const glm::vec3 here = transform().position();
        const glm::vec3 d = goal - here;
        const float len = glm::length(d);
        // Guards the division by len below when the drone is already at its goal.
        if (len > 1e-4f) {
            // The step shrinks with the gap, so the drone eases in. With followSpeed 2, TimeMod
            // 0.02 and a gap of 5 it moves 0.2; the min keeps a long frame from overshooting.
            const float step = std::min(len, len * followSpeed * Ez::TimeMod());
            transform().SetPosition(here + d / len * step);
        }
    }
    ShootStep();
}

void Turret::Awake() {
    // The base call keeps the enemy and pile events registered; the turret adds just its owner's
    // death.
    ShootableObject::Awake();
    ManagerEvent::RegEvent(EventCMD::EVENT_PLAYER_DIE, this, &Turret::OnPlayerDie);
}

void Turret::Init(glm::vec3 spawnPos, float damage, glm::quat rotation, StateMachine* sm, bool isCrit, int layerHit) {
    ShootableObject::Init(spawnPos, damage, rotation, sm, isCrit, layerHit);
    currentTime = timeTillReposition;
    isAppear = true;
    if (engine::GameObject* v = visual.Get()) v->SetActive(true);
}

void Turret::OnPlayerDie(const EventPayload& payload) {
    const StateMachine* dead = PayloadIf<StateMachine>(payload);
    if (!dead) dead = PayloadAs<PlayerStateMachine>(payload);
    StateMachine* sm = owner.Get();
    // Matches by id, so the death of another squad member leaves this turret standing.
    if (dead && sm && dead->ID == sm->ID) gameObject()->SetActive(false);
}

void Turret::Update() {
    StateMachine* sm = owner.Get();
    if (!sm) return;
    engine::GameObject* v = visual.Get();
    const glm::vec3 ownerPos = sm->transform().position();
    // Once hidden, the turret stays hidden until the countdown ends, even if the owner comes back
    // within range.
    if (glm::length(ownerPos - transform().position()) > distanceTillReposition && v) v->SetActive(false);
    // A turret with no visual counts as shown, so it never repositions, and `v` is certain to be
    // set further down.
    isAppear = !v || v->activeSelf();
    if (isAppear) {
        ShootStep();
        return;
    }
    currentTime -= Ez::TimeMod();
    if (currentTime > 0.0f) return;
    // Moved before it is shown, so it does not appear at the old spot.
    transform().SetPosition(ownerPos);
    v->SetActive(true);
    isAppear = true;
    // Refilled now so that the next time it is left behind starts with a full wait.
    currentTime = timeTillReposition;
}

}  // namespace Brasswick
