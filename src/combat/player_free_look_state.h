#pragma once
// A member with nothing to shoot: keeps formation and looks where the squad walks.
#include "combat/player_base_state.h"

namespace Brasswick {

class PlayerFreeLookState : public PlayerBaseState {
public:
    using PlayerBaseState::PlayerBaseState;
    void Enter() override;
    void Tick(float deltaTime) override;
    const char* Name() const override { return "PlayerFreeLookState"; }
};

}  // namespace Brasswick
