/*
 * Holds the idle pose and checks listTarget on each tick; the first entry, added through
 * AddTarget, starts the chase.
 */
#include "enemies/enemy_idle_state.h"

#include "enemies/enemy_state_machine.h"

namespace Brasswick {

void EnemyIdleState::Enter() {
    stateMachine.PlayUpperAnim(AnimType::Idle, false);
    stateMachine.PlayLowerAnim(AnimType::Idle, false);
}

void EnemyIdleState::Tick(float) {
    if (!stateMachine.listTarget.empty()) stateMachine.GoChasing();
}

}  // namespace Brasswick
