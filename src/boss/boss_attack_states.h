#pragma once
// Standing and hitting the target with the weapon on a countdown of AttackSpeed. Green and Blue
// strike once on entry; Orange strikes on its first frame. Orange jumps after two strikes once
// its skill is ready, Green spins as soon as it is ready, Blue only rushes from its chasing state.
#include "boss/boss_base_state.h"

namespace Brasswick {

class BossAttackState : public BossBaseState {
public:
    using BossBaseState::BossBaseState;
    void Tick(float deltaTime) override;

    float currentTime = 0.0f;  // the shot countdown
    bool b = false;            // the upper body is back at idle since the last shot

protected:
    // True when the state was left for the special attack.
    virtual bool SpecialReady() { return false; }
    virtual double ReturnToIdleSeconds() const { return 0.4; }
    virtual void OnShot() {}
    void StrikeOnEntry();
};

class OrangeBossAttackState : public BossAttackState {
public:
    static constexpr int kShotsBeforeJump = 2;
    using BossAttackState::BossAttackState;
    void Exit() override { attackCount = 0; }
    const char* Name() const override { return "OrangeBossAttackState"; }
    int attackCount = 0;

protected:
    bool SpecialReady() override;
    void OnShot() override { attackCount += 1; }
};

class GreenBossAttackState : public BossAttackState {
public:
    using BossAttackState::BossAttackState;
    void Enter() override { StrikeOnEntry(); }
    const char* Name() const override { return "GreenBossAttackState"; }

protected:
    bool SpecialReady() override;
    double ReturnToIdleSeconds() const override { return 2.0; }
};

class BlueBossAttackState : public BossAttackState {
public:
    using BossAttackState::BossAttackState;
    void Enter() override { StrikeOnEntry(); }
    const char* Name() const override { return "BlueBossAttackState"; }
};

}  // namespace Brasswick
