#pragma once
// A member whose health ran out: grey, falls, leaves the squad and returns to the pool 1.3 s later.
#include "combat/player_base_state.h"
#include "core/manager_timer.h"

namespace Brasswick {

class PlayerDieState : public PlayerBaseState {
public:
    explicit PlayerDieState(PlayerStateMachine& machine);
    void Enter() override;
    const char* Name() const override { return "PlayerDieState"; }

    // Leaving the state (a pooled member set up again) drops the pending deactivation with it.
    ManagerTimer timer;
};

}  // namespace Brasswick
