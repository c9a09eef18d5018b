/*
 * Polls for targets before moving, so a member that finds one switches on that tick without
 * walking first.
 */
#include "combat/player_free_look_state.h"

#include <memory>

#include "combat/player_attack_state.h"
#include "combat/player_state_machine.h"

namespace Brasswick {

void PlayerFreeLookState::Enter() {
    stateMachine.PlayUpperAnim(AnimType::Idle, false);
    stateMachine.PlayLowerAnim(AnimType::Idle, false);
}

void PlayerFreeLookState::Tick(float deltaTime) {
    if (CheckNearbyTarget()) {
        // Flags: may move while firing, and returns here once targets are gone.
        stateMachine.SwitchState(std::make_unique<PlayerAttackState>(stateMachine, true, false));
        return;
    }
    Move(deltaTime);
}

}  // namespace Brasswick
