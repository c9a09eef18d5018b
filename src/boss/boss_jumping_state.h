#pragma once
// The Orange boss's smash: up out of sight, down onto the target (or as far towards it as it can
// jump) while the blast circle fills on the ground, one blast on landing, then a pause.
#include <optional>

#include <glm/glm.hpp>

#include "boss/boss_base_state.h"

namespace Brasswick {

class BossJumpingState : public BossBaseState {
public:
    static constexpr double kSmashSeconds = 1.0;

    using BossBaseState::BossBaseState;
    void Enter() override;
    void Tick(float deltaTime) override;
    void Exit() override;
    const char* Name() const override { return "BossJumpingState"; }

    // Where a jump from `from` towards `target` lands: the target within `range`, else `range` on
    // the way there.
    static glm::vec3 LandingPoint(glm::vec3 from, glm::vec3 target, float range);

    float jumpingHeight = 40.0f;
    double jumpingDuration = 0.1;
    double landingDuration = 0.5;
    std::optional<glm::vec3> cachePos;
    glm::vec3 destination{0.0f};
    bool landed = false;

private:
    void Land();
    void PlaceVisual(glm::vec3 at);
};

}  // namespace Brasswick
