#pragma once
// Turns "walk to that point" into a ground direction that follows the navigation mesh round
// obstacles: a path is planned now and then (not every frame) and the bot heads for its next corner.
#include <glm/glm.hpp>

#include "engine/nav/nav_types.h"

namespace Brasswick {

class PathSteering {
public:
    static constexpr float kReplanSeconds = 0.3f;
    static constexpr float kReplanTargetMove = 1.0f;  // a target that moved this far is planned again
    static constexpr float kCornerReached = 0.6f;

    // Unit ground direction (x, z) towards `target`; zero when there.
    glm::vec2 DirectionTo(glm::vec3 from, glm::vec3 target, float dt);
    void Reset();

private:
    engine::NavMeshPath path_;  // kept: its corners reuse their storage from one plan to the next
    glm::vec3 plannedTarget_{0.0f};
    float sincePlan_ = 0;
    bool planned_ = false;
};

}  // namespace Brasswick
