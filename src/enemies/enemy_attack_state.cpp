/*
 * Paces an enemy's shooting and hands over to idle or chasing when targets run out or move out of
 * reach. Enter fires at once and arms shotCountdown; Tick retargets, checks the range, then fires
 * when the countdown runs out. A timer on the unit ends the pose of each later shot by clearing
 * returnedToIdle.
 */
#include "enemies/enemy_attack_state.h"

#include "combat/player_state_machine.h"
#include "enemies/enemy_chasing_state.h"
#include "enemies/enemy_state_machine.h"
#include "engine/core/engine.h"

namespace Brasswick {
namespace {
// Attack states of the running game are numbered in the order they are made.
struct AttackSerials {
    unsigned last = 0;
};
}  // namespace

EnemyAttackState::EnemyAttackState(EnemyStateMachine& machine) : EnemyBaseState(machine), serial(++engine::EngineLocal<AttackSerials>().last) {}

void EnemyAttackState::Enter() {
    EnemyStateMachine& m = stateMachine;
    if (engine::NavMeshAgent* agent = m.Agent.Get(); agent && agent->isActiveAndEnabled()) agent->ResetPath();
    m.PlayLowerAnim(AnimType::Idle, false);
    m.Shoot();
    shotCountdown = m.AttackSpeed;
    // Zero lets the first Tick pick a target without waiting.
    m.currentThinkingTime = 0.0f;
    m.currentChasingThinkingTime = 0.0f;
    returnedToIdle = false;
}

void EnemyAttackState::Tick(float deltaTime) {
    EnemyStateMachine& m = stateMachine;
    if (!RetargetOrGoIdle()) return;
    PlayerStateMachine* t = m.target.Get();
    if (t) {
        LookAt(*t);
        if (DistanceTo(*t) > m.AttackRange + EnemyChasingState::kRangeSlack) {
            m.GoChasing();
            return;
        }
    }
    if (m.listTarget.empty()) return;
    // With AttackSpeed 1, the entry shot's pose ends on the next Tick. The shot near 1.0 s finds
    // the flag still true, so Idle waits until the timer clears it near 1.4 s.
    if (shotCountdown > 0.0f && !returnedToIdle) {
        m.PlayUpperAnim(AnimType::Idle, false);
        returnedToIdle = true;
    }
    shotCountdown -= deltaTime;
    if (shotCountdown > 0.0f) return;
    m.Shoot();
    shotCountdown = m.AttackSpeed;
    EnemyStateMachine* unit = &m;
    const unsigned mine = serial;
    // Captures the unit and the serial, not this, because the state may have been replaced before
    // the timer fires.
    m.managerTimer.Set(m.returnToIdleKey(), EnemyStateMachine::kShotPoseSeconds, [unit, mine] {
        unit->ParkReturnToIdle();
        // Only the attack that fired: a later attack state keeps its own flag.
        if (auto* s = dynamic_cast<EnemyAttackState*>(unit->currentState()); s && s->serial == mine)
            s->returnedToIdle = false;
    });
}

}  // namespace Brasswick
