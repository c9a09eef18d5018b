#pragma once
// The Blue boss's rush: the lane shows for a one-second windup, then the boss runs a fixed step
// per frame to the lane's end with its contact trigger on, and stands a second after the impact.
#include <string>

#include <glm/glm.hpp>

#include "boss/boss_base_state.h"

namespace Brasswick {

class BossChargingState : public BossBaseState {
public:
    static constexpr double kWindupSeconds = 1.0;
    static constexpr double kImpactSeconds = 1.0;
    static constexpr float kLaneWidth = 2.5f;
    static constexpr float kTriggerRadius = 2.5f;
    static constexpr float kArrivedDistanceSq = 0.5f;
    static constexpr float kEndPointSearch = 30.0f;

    using BossBaseState::BossBaseState;
    void Enter() override;
    void Tick(float deltaTime) override;
    void Exit() override;
    const char* Name() const override { return "BossChargingState"; }

    // Where a rush from `from` towards `towards` of `range` ends: the nearest walkable point, or
    // `from` itself when the mesh has none near (a rush to nowhere does not run).
    static glm::vec3 RushEnd(glm::vec3 from, glm::vec3 towards, float range, glm::vec3 forward);

    glm::vec3 targetPosition{0.0f};
    bool b = false;            // the windup is over: rushing
    bool triggerDelay = false; // the impact has come
    bool toggleHitBox = false; // the contact trigger was turned on

private:
    void Impact();
    void SetTrigger(bool on);
};

}  // namespace Brasswick
