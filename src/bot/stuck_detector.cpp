/*
 * Steer measures progress on the ground plane from windowStart_ and returns the wanted direction
 * until a window passes with too little of it. It then fixes one sidestep direction and keeps
 * returning that until its time is spent. Restart opens each new window at the current position.
 */
#include "bot/stuck_detector.h"

namespace Brasswick {

void StuckDetector::Reset() {
    windowTime_ = 0;
    walking_ = false;
    sidestepLeft_ = 0;
    sidesteps_ = 0;
}

void StuckDetector::Restart(glm::vec3 position) {
    windowStart_ = position;
    windowTime_ = 0;
}

glm::vec2 StuckDetector::Steer(glm::vec3 position, glm::vec2 wanted, float dt) {
    const bool wantsToWalk = glm::length(wanted) > 1e-3f;
    if (!wantsToWalk) {
        // Standing still is a choice, not being stuck.
        walking_ = false;
        // sidesteps_ is kept, so the sides still alternate after a pause; only Reset zeroes it.
        sidestepLeft_ = 0;
        return wanted;
    }
    if (!walking_) {
        walking_ = true;
        Restart(position);
    }
    if (sidestepLeft_ > 0) {
        sidestepLeft_ -= dt;
        // The new window starts where the sidestep ended, so ground covered sideways does not
        // count as progress.
        if (sidestepLeft_ <= 0) Restart(position);
        return sidestep_;
    }
    windowTime_ += dt;
    const glm::vec2 moved(position.x - windowStart_.x, position.z - windowStart_.z);
    if (glm::length(moved) >= settings_.minProgress) {
        Restart(position);
    } else if (windowTime_ >= settings_.window) {
        const glm::vec2 dir = glm::normalize(wanted);
        const glm::vec2 left(-dir.y, dir.x);
        // Alternate sides, leaning a little forward so the sidestep also gets round the obstacle.
        const glm::vec2 side = (sidesteps_ % 2 == 0) ? left : -left;
        // For dir (0, 1), left is (-1, 0), so the first sidestep is (-1, 0.35) scaled to unit
        // length.
        sidestep_ = glm::normalize(side + 0.35f * dir);
        sidestepLeft_ = settings_.sidestepSeconds;
        ++sidesteps_;
        return sidestep_;
    }
    return wanted;
}

}  // namespace Brasswick
