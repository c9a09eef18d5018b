/*
 * Drives the rush through flags that Tick reads: the windup timer sets b, movement runs until the
 * end point or a stall, and Impact starts a last timer that sets switchPending. The tick after
 * that goes to chasing. Exit undoes the visible and harmful parts whichever way the state ends.
 */
#include "boss/boss_charging_state.h"

#include "boss/boss_state_machine.h"
#include "combat/player_state_machine.h"
#include "core/ez.h"
#include "engine/nav/nav_mesh.h"

namespace Brasswick {
namespace {
// A rush blocked by a wall would never reach its end: less than this part of a step counts as
// stopped, and the rush ends there.
constexpr float kStalledShare = 0.1f;
}  // namespace

// Only the ground direction counts: from the origin towards (3, 5, 4) with range 10, the wanted
// point is (6, 0, 8). If the two points coincide, the forward vector is used, then the z axis,
// since a zero vector cannot be normalized.
glm::vec3 BossChargingState::RushEnd(glm::vec3 from, glm::vec3 towards, float range, glm::vec3 forward) {
    glm::vec3 d = towards - from;
    d.y = 0.0f;
    if (glm::dot(d, d) < 1e-8f) d = {forward.x, 0.0f, forward.z};
    if (glm::dot(d, d) < 1e-8f) d = {0.0f, 0.0f, 1.0f};
    const glm::vec3 wanted = from + glm::normalize(d) * range;
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(wanted, kEndPointSearch, hit)) return hit.position;
    Ez::LogError("BossChargingState: no walkable ground near the rush's end; the boss stays");
    return from;
}

// Does nothing when the boss has no blast component or the blast has no capsule.
void BossChargingState::SetTrigger(bool on) {
    if (EnemySelfDamage* blast = stateMachine.selfDamage.Get())
        if (engine::CapsuleCollider* c = blast->col.Get()) c->SetEnabled(on);
}

void BossChargingState::Enter() {
    BossStateMachine& m = stateMachine;
    triggerDelay = false;
    toggleHitBox = false;
    ClearPath();
    const glm::vec3 here = m.transform().position();
    const PlayerStateMachine* t = m.target.Get();
    targetPosition = RushEnd(here, t ? t->transform().position() : here + m.transform().forward(), m.chargingRange,
                             m.transform().forward());
    // The lane is drawn ahead of the boss, so it faces where it will run.
    if (glm::vec3 at{targetPosition.x, here.y, targetPosition.z}; glm::length(at - here) > 0.01f) m.transform().LookAt(at);
    if (engine::GroundMarker* lane = m.chargeZone.Get()) {
        // The offset is half the length, so a range of 10 puts the lane 5 ahead in its parent's
        // space.
        lane->transform().SetLocalPosition({0.0f, 0.0f, m.chargingRange * 0.5f});
        lane->SetSize(kLaneWidth, m.chargingRange);
        BossStateMachine::ShowMarker(lane, true);
    }
    m.PlayUpperAnim(AnimType::StartSkill, false);
    if (EnemySelfDamage* blast = m.selfDamage.Get()) blast->Init(m.Damage * 2.0f, kTriggerRadius, &m);
    b = false;
    timer.Set("Boss" + std::to_string(m.ID), kWindupSeconds, [this] {
        b = true;
        stateMachine.PlayUpperAnim(AnimType::Charge, false);
    });
}

void BossChargingState::Tick(float) {
    BossStateMachine& m = stateMachine;
    // The switch waits for a tick because making it inside the timer's action would destroy the
    // timer while it runs.
    if (switchPending) {
        m.GoBossChasing();
        return;
    }
    if (!b) return;
    BossStateMachine::ShowMarker(m.chargeZone.Get(), false);
    if (triggerDelay) return;
    glm::vec3 to = targetPosition - m.transform().position();
    to.y = 0.0f;
    // The limit is a squared distance: 0.5 means about 0.71 units.
    bool arrived = glm::dot(to, to) <= kArrivedDistanceSq;
    if (!arrived) {
        if (!toggleHitBox) {
            toggleHitBox = true;
            SetTrigger(true);
        }
        const glm::vec3 before = m.transform().position();
        // The step is a length per tick, not per second; the frame time plays no part.
        const glm::vec3 step = glm::normalize(to) * m.chargingSpeed;
        if (engine::NavMeshAgent* agent = m.Agent.Get(); agent && agent->isActiveAndEnabled())
            agent->Move(step);
        else
            m.transform().SetPosition(before + step);
        glm::vec3 moved = m.transform().position() - before;
        moved.y = 0.0f;
        // Compares the ground really covered with the step asked for: at a speed of 0.5, moving
        // less than 0.05 ends the rush.
        arrived = glm::length(moved) < m.chargingSpeed * kStalledShare;
    }
    if (arrived) Impact();
}

void BossChargingState::Impact() {
    // Stops further movement while the impact plays; the trigger, if it was turned on, stays on
    // until the timer ends.
    triggerDelay = true;
    stateMachine.PlayUpperAnim(AnimType::Impact, false);
    if (engine::ParticleSystem* ps = stateMachine.psBlast.Get()) ps->Play();
    timer.Set("ImpactAnimDelay", kImpactSeconds, [this] {
        SetTrigger(false);
        b = false;
        switchPending = true;
    });
}

void BossChargingState::Exit() {
    BossStateMachine& m = stateMachine;
    // The cooldown starts on leaving, so the rush itself does not use it up.
    m.currentSkillTime = m.specialSkillCooldown;
    // Left early (death): the trigger and the lane do not stay on.
    SetTrigger(false);
    BossStateMachine::ShowMarker(m.chargeZone.Get(), false);
}

}  // namespace Brasswick
