/*
 * Runs the enemy towards a point at weapon range on its own side of the target, then hands over to
 * the attack state once it is close enough. The pause between decisions is set here and counted
 * down in EnemyStateMachine::Update.
 */
#include "enemies/enemy_chasing_state.h"

#include "combat/player_state_machine.h"
#include "enemies/enemy_state_machine.h"

namespace Brasswick {

glm::vec3 EnemyChasingState::ChaseDestination(glm::vec3 targetPos, glm::vec3 enemyPos, float range) {
    const glm::vec3 away = enemyPos - targetPos;
    // Standing on the target: any side will do, the target itself is as good as any.
    if (glm::dot(away, away) < 1e-8f) return targetPos;
    // Target at x = 0, enemy at x = 20, range 8: the result is x = 8.
    return targetPos + glm::normalize(away) * range;
}

void EnemyChasingState::Enter() {
    stateMachine.PlayUpperAnim(AnimType::Run, false);
    stateMachine.PlayLowerAnim(AnimType::Run, false);
}

void EnemyChasingState::Tick(float) {
    EnemyStateMachine& m = stateMachine;
    if (!RetargetOrGoIdle()) return;
    PlayerStateMachine* t = m.target.Get();
    // The pause holds back the range check too, so the switch to attacking can come a little after
    // range is reached.
    if (m.currentChasingThinkingTime > 0.0f) return;
    if (t && DistanceTo(*t) > m.AttackRange + kRangeSlack) {
        if (engine::NavMeshAgent* agent = m.Agent.Get(); agent && agent->isActiveAndEnabled())
            agent->SetDestination(ChaseDestination(t->transform().position(), m.transform().position(), m.AttackRange));
        m.currentChasingThinkingTime = m.chasingThinkingTime;
        return;
    }
    m.GoAttack();
}

}  // namespace Brasswick
