/*
 * Entering the state starts the same dance as upper and lower animation.
 */
#include "combat/player_win_state.h"

#include "combat/player_state_machine.h"

namespace Brasswick {

void PlayerWinState::Enter() {
    stateMachine.PlayUpperAnim(AnimType::Dance, false);
    stateMachine.PlayLowerAnim(AnimType::Dance, false);
}

}  // namespace Brasswick
