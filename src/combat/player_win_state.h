#pragma once
// A living member after a won level: dances.
#include "combat/player_base_state.h"

namespace Brasswick {

class PlayerWinState : public PlayerBaseState {
public:
    using PlayerBaseState::PlayerBaseState;
    void Enter() override;
    const char* Name() const override { return "PlayerWinState"; }
};

}  // namespace Brasswick
