/*
 * Answers each call with a direction from the kept path, planning anew only when there is no plan,
 * the target has moved or the plan is old.
 */
#include "bot/path_steering.h"

#include "engine/nav/nav_mesh.h"

namespace Brasswick {
namespace {
glm::vec2 Towards(glm::vec3 from, glm::vec3 to) {
    const glm::vec2 d(to.x - from.x, to.z - from.z);
    const float len = glm::length(d);
    return len > 1e-3f ? d / len : glm::vec2(0.0f);
}
}  // namespace

void PathSteering::Reset() {
    planned_ = false;
    sincePlan_ = 0;
    path_.corners.clear();
}

glm::vec2 PathSteering::DirectionTo(glm::vec3 from, glm::vec3 target, float dt) {
    const glm::vec2 flat(target.x - from.x, target.z - from.z);
    if (glm::length(flat) < kCornerReached) return glm::vec2(0.0f);

    sincePlan_ += dt;
    // Compared with the target of the last plan, so slow drift adds up until it passes the limit.
    const bool targetMoved = glm::length(glm::vec2(target.x - plannedTarget_.x, target.z - plannedTarget_.z)) > kReplanTargetMove;
    if (!planned_ || targetMoved || sincePlan_ >= kReplanSeconds) {
        planned_ = true;
        sincePlan_ = 0;
        plannedTarget_ = target;
        // A partial path still leads as far as the mesh allows; no path at all means straight on.
        if (!engine::NavMesh::CalculatePath(from, target, path_) && path_.status == engine::NavMeshPathStatus::Invalid)
            path_.corners.clear();
    }
    // Corners within 0.6 are passed over, including one under the squad's feet; the first one
    // beyond that leads. With none left, the way is straight to the target.
    for (const glm::vec3& corner : path_.corners) {
        const glm::vec2 d(corner.x - from.x, corner.z - from.z);
        if (glm::length(d) > kCornerReached) return Towards(from, corner);
    }
    return Towards(from, target);
}

}  // namespace Brasswick
