#pragma once
// Walking up to the target. Orange and Blue leave for their special attack whenever it is ready
// (or nobody is in sight); Green only walks and stands to strike, its spin comes from striking.
#include "boss/boss_base_state.h"

namespace Brasswick {

// Orange and Blue: walk while cooling down, strike within reach, special attack otherwise.
class BossSkillChasingState : public BossBaseState {
public:
    using BossBaseState::BossBaseState;
    void Enter() override;
    void Tick(float deltaTime) override;
    void Exit() override { ClearPath(); }
    float currentTime = 0.0f;
};

class OrangeBossChasingState : public BossSkillChasingState {
public:
    using BossSkillChasingState::BossSkillChasingState;
    const char* Name() const override { return "OrangeBossChasingState"; }
};

class BlueBossChasingState : public BossSkillChasingState {
public:
    using BossSkillChasingState::BossSkillChasingState;
    const char* Name() const override { return "BlueBossChasingState"; }
};

class GreenBossChasingState : public BossBaseState {
public:
    using BossBaseState::BossBaseState;
    void Enter() override;
    void Tick(float deltaTime) override;
    const char* Name() const override { return "GreenBossChasingState"; }
};

}  // namespace Brasswick
