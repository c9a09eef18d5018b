#pragma once
// A fallen enemy: grey, out of the fight at once, reported once, back to its pool after its
// body's death delay.
#include "enemies/enemy_base_state.h"

namespace Brasswick {

class EnemyDieState : public EnemyBaseState {
public:
    using EnemyBaseState::EnemyBaseState;
    void Enter() override;
    const char* Name() const override { return "EnemyDieState"; }
};

}  // namespace Brasswick
