/*
 * Each frame both states first ask the base class for a target, then walk, strike or start a
 * special attack by distance and cooldown.
 */
#include "boss/boss_chasing_states.h"

#include "boss/boss_state_machine.h"
#include "combat/player_state_machine.h"

namespace Brasswick {

void BossSkillChasingState::Enter() {
    stateMachine.currentChasingThinkingTime = 0.0f;
    stateMachine.PlayUpperAnim(AnimType::Walk, false);
}

void BossSkillChasingState::Tick(float) {
    BossStateMachine& m = stateMachine;
    if (!TakeTargetOrGoIdle()) return;
    const PlayerStateMachine* t = m.target.Get();
    // BossStateMachine::Update counts this down; leaving a jump or spin refills it with
    // specialSkillCooldown.
    const bool cooling = m.currentSkillTime > 0.0f;
    if (t && cooling && BeyondReach(*t)) {
        WalkTowards(*t);
        return;
    }
    if (t && cooling && WithinReach(*t)) {
        m.GoBossAttack();
        return;
    }
    // Also reached without a target, or when neither distance test holds.
    m.GoBossSpecial();
}

void GreenBossChasingState::Enter() {
    stateMachine.currentChasingThinkingTime = 0.0f;
    stateMachine.PlayUpperAnim(AnimType::Walk, false);
}

void GreenBossChasingState::Tick(float) {
    BossStateMachine& m = stateMachine;
    if (!TakeTargetOrGoIdle()) return;
    const PlayerStateMachine* t = m.target.Get();
    if (!t) return;
    // If neither test holds, Green does nothing this frame.
    if (BeyondReach(*t))
        WalkTowards(*t);
    else if (WithinReach(*t))
        m.GoBossAttack();
}

}  // namespace Brasswick
