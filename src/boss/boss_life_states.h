#pragma once
// The states every boss shares: coming out of the portal, waiting for a target, and death.
#include "boss/boss_base_state.h"

namespace Brasswick {

class BossSpawnState : public BossBaseState {
public:
    static constexpr double kGreenSpawnSeconds = 0.85;
    using BossBaseState::BossBaseState;
    void Enter() override;
    void Tick(float deltaTime) override;
    const char* Name() const override { return "BossSpawnState"; }
};

class BossIdleState : public BossBaseState {
public:
    using BossBaseState::BossBaseState;
    void Enter() override;
    void Tick(float deltaTime) override;
    const char* Name() const override { return "BossIdleState"; }
};

class BossDieState : public BossBaseState {
public:
    using BossBaseState::BossBaseState;
    void Enter() override;
    const char* Name() const override { return "BossDieState"; }
};

}  // namespace Brasswick
