/*
 * Shows a growing circle for the length of the spin timer, strikes once, then waits briefly before
 * chasing again. The Spin animation starts with the blow, not with the circle.
 */
#include "boss/boss_spinning_state.h"

#include <string>

#include "boss/boss_state_machine.h"

namespace Brasswick {

void BossSpinningState::Enter() {
    BossStateMachine& m = stateMachine;
    if (engine::GroundMarker* limit = m.limitZone.Get()) limit->SetSize(m.damageRange, m.damageRange);
    if (engine::GroundMarker* fill = m.fillZone.Get()) fill->SetSize(0.0f);
    BossStateMachine::ShowMarker(m.limitZone.Get(), true);
    BossStateMachine::ShowMarker(m.fillZone.Get(), true);
    if (EnemySelfDamage* blast = m.selfDamage.Get()) blast->Init(m.Damage * 2.0f, m.damageRange * 0.5f, &m);
    // Green's chasing state has no Exit of its own to clear the path, unlike the Orange and Blue
    // one, so it is dropped here.
    ClearPath();
    timer.Set(
        "Green Boss Spin" + std::to_string(m.ID), kSpinSeconds,
        [this] {
            BossStateMachine& b = stateMachine;
            blasted = true;
            b.Blast();
            b.PlayUpperAnim(AnimType::Spin, false);
            timer.Set("DelaySwitchState", kDelaySwitchSeconds, [this] { switchPending = true; });
        },
        [this](double remaining, double total) {
            // With 0.5 s left of 2 s this is 0.75, a circle of 4.5 for a damageRange of 6.
            const float p = total > 0.0 ? static_cast<float>((total - remaining) / total) : 1.0f;
            if (engine::GroundMarker* fill = stateMachine.fillZone.Get())
                fill->SetSize(stateMachine.damageRange * p, stateMachine.damageRange * p);
        },
        0);
}

void BossSpinningState::Tick(float) {
    if (switchPending) stateMachine.GoBossChasing();
}

void BossSpinningState::Exit() {
    BossStateMachine& m = stateMachine;
    // The cooldown starts on leaving, even if the blow never came.
    m.currentSkillTime = m.specialSkillCooldown;
    for (engine::GroundMarker* marker : {m.limitZone.Get(), m.fillZone.Get()})
        if (marker) marker->SetSize(0.0f);
    m.HideMarkers();
}

}  // namespace Brasswick
