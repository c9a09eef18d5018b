/*
 * Runs the standing attack as a countdown: each tick refreshes the target, leaves if it is out of
 * reach or the special is ready, and otherwise shoots when the time runs out. Every switch is
 * followed by a return, because the state must not run on once left.
 */
#include "boss/boss_attack_states.h"

#include "boss/boss_state_machine.h"
#include "combat/player_state_machine.h"

namespace Brasswick {
namespace {
constexpr double kParkedTimer = 1e30;
}  // namespace

void BossAttackState::StrikeOnEntry() {
    ClearPath();
    Attack();
    currentTime = stateMachine.AttackSpeed;
}

void BossAttackState::Tick(float deltaTime) {
    BossStateMachine& m = stateMachine;
    if (!TakeTargetOrGoIdle()) return;
    if (const PlayerStateMachine* t = m.target.Get()) {
        LookAt(*t);
        if (BeyondReach(*t)) {
            m.GoBossChasing();
            return;
        }
    }
    if (SpecialReady()) {
        m.GoBossSpecial();
        return;
    }
    // The flag makes idle play once per shot; the timer set after a shot clears it.
    if (currentTime > 0.0f && !b) {
        m.PlayUpperAnim(AnimType::Idle, false);
        b = true;
    }
    currentTime -= deltaTime;
    if (currentTime > 0.0f) return;
    Attack();
    OnShot();
    currentTime = m.AttackSpeed;
    timer.Set(m.returnToIdleKey(), ReturnToIdleSeconds(), [this] {
        b = false;
        // Kept in the list once done, so the next shot sets it again without a new timer.
        timer.Get(stateMachine.returnToIdleKey()).timer = kParkedTimer;
    });
}

// Both conditions must hold: with the skill ready but one strike counted, the boss strikes again
// first.
bool OrangeBossAttackState::SpecialReady() {
    return stateMachine.currentSkillTime <= 0.0f && attackCount >= kShotsBeforeJump;
}

bool GreenBossAttackState::SpecialReady() { return stateMachine.currentSkillTime <= 0.0f; }

}  // namespace Brasswick
