#pragma once
// A member with a target in range: keeps formation (when it may move), faces the closest target
// (enemies before piles) and fires at it.
#include "combat/player_base_state.h"

namespace Brasswick {

class PlayerAttackState : public PlayerBaseState {
public:
    PlayerAttackState(PlayerStateMachine& machine, bool canMove, bool force)
        : PlayerBaseState(machine), canMove(canMove), force(force) {}

    bool canMove;
    bool force;   // stay even without targets
    bool b = false;  // the idle pose has been set

    void Tick(float deltaTime) override;
    void Exit() override;
    const char* Name() const override { return "PlayerAttackState"; }
};

}  // namespace Brasswick
