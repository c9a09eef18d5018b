#pragma once
// Standing still until the unit knows of a squad member.
#include "enemies/enemy_base_state.h"

namespace Brasswick {

class EnemyIdleState : public EnemyBaseState {
public:
    using EnemyBaseState::EnemyBaseState;
    void Enter() override;
    void Tick(float deltaTime) override;
    const char* Name() const override { return "EnemyIdleState"; }
};

}  // namespace Brasswick
