/*
 * Gives the boss states their common steps: choosing a target, measuring reach, turning, and
 * walking by navigation path. Targets and the path countdown are kept in the state machine, so
 * they outlast a single state.
 */
#include "boss/boss_base_state.h"

#include "boss/boss_state_machine.h"
#include "combat/player_state_machine.h"
#include "enemies/enemy_base_state.h"
#include "enemies/enemy_chasing_state.h"

namespace Brasswick {

BossBaseState::BossBaseState(BossStateMachine& machine) : stateMachine(machine), timer(false, &machine) {}

PlayerStateMachine* BossBaseState::GetClosestTarget() { return NearestLivingTarget(stateMachine); }

// With nobody found, the previous target is kept.
void BossBaseState::TakeClosestTarget() {
    if (PlayerStateMachine* closest = GetClosestTarget()) stateMachine.target = closest;
}

bool BossBaseState::TakeTargetOrGoIdle() {
    TakeClosestTarget();
    // The list is tested after the lookup because the lookup is what drops fallen members.
    if (!stateMachine.listTarget.empty()) return true;
    stateMachine.GoBossIdle();
    return false;
}

void BossBaseState::Attack() { stateMachine.Shoot(); }

// Height is ignored: a member 3 and 4 away on the ground axes is 5 away, however high it stands.
float BossBaseState::DistanceTo(const PlayerStateMachine& member) const {
    glm::vec3 d = member.transform().position() - stateMachine.transform().position();
    d.y = 0.0f;
    return glm::length(d);
}

// Strict here and in WithinReach, so with a range of 5 a member at exactly 5.5 is neither beyond
// nor within.
bool BossBaseState::BeyondReach(const PlayerStateMachine& member) const {
    return DistanceTo(member) > stateMachine.AttackRange + kReachSlack;
}

bool BossBaseState::WithinReach(const PlayerStateMachine& member) const {
    return DistanceTo(member) < stateMachine.AttackRange + kReachSlack;
}

void BossBaseState::LookAt(const PlayerStateMachine& member) {
    engine::Transform& t = stateMachine.transform();
    glm::vec3 at = member.transform().position();
    // Levelling the point keeps the boss from tilting; a point nearly on top of it gives no usable
    // direction and is skipped.
    at.y = t.position().y;
    if (glm::length(at - t.position()) > 0.01f) t.LookAt(at);
}

void BossBaseState::WalkTowards(const PlayerStateMachine& member) {
    BossStateMachine& m = stateMachine;
    // A new path a few times a second is enough to follow a squad and keeps path requests rare.
    if (m.currentChasingThinkingTime > 0.0f) return;
    if (engine::NavMeshAgent* agent = m.Agent.Get(); agent && agent->isActiveAndEnabled()) {
        agent->SetStopped(false);
        agent->SetDestination(EnemyChasingState::ChaseDestination(member.transform().position(),
                                                                  m.transform().position(), m.AttackRange));
    }
    m.currentChasingThinkingTime = m.chasingThinkingTime;
}

void BossBaseState::ClearPath() {
    BossStateMachine& m = stateMachine;
    if (engine::NavMeshAgent* agent = m.Agent.Get(); agent && agent->isActiveAndEnabled()) agent->ResetPath();
    // Zero lets the next WalkTowards request a path at once.
    m.currentChasingThinkingTime = 0.0f;
}

}  // namespace Brasswick
