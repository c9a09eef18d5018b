#pragma once
// The Green boss's spin: the blast circle fills around it for two seconds, then one blast and a
// short pause before it walks again.
#include "boss/boss_base_state.h"

namespace Brasswick {

class BossSpinningState : public BossBaseState {
public:
    static constexpr double kSpinSeconds = 2.0;
    static constexpr double kDelaySwitchSeconds = 0.5;

    using BossBaseState::BossBaseState;
    void Enter() override;
    void Tick(float deltaTime) override;
    void Exit() override;
    const char* Name() const override { return "BossSpinningState"; }

    bool blasted = false;
};

}  // namespace Brasswick
