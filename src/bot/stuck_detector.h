#pragma once
// Notices when walking gets the squad nowhere (a crate, a wall, a corner of the mesh) and answers
// with a sidestep: for a moment the bot walks across its wanted direction, to the left one time
// and to the right the next, then tries its own way again.
#include <glm/glm.hpp>

namespace Brasswick {

struct StuckSettings {
    float window = 1.5f;          // seconds of walking that must bring progress
    float minProgress = 0.6f;     // how far the squad must move in that window
    float sidestepSeconds = 0.9f;
};

class StuckDetector {
public:
    explicit StuckDetector(StuckSettings settings = {}) : settings_(settings) {}

    // One step of `dt` seconds. `wanted` is the ground direction (x, z) the bot wants to walk, zero
    // when it stands. Returns the direction to steer this step: `wanted`, or a sidestep.
    glm::vec2 Steer(glm::vec3 position, glm::vec2 wanted, float dt);

    bool sidestepping() const { return sidestepLeft_ > 0; }
    int sidesteps() const { return sidesteps_; }
    void Reset();

private:
    void Restart(glm::vec3 position);

    StuckSettings settings_;
    glm::vec3 windowStart_{0.0f};
    float windowTime_ = 0;
    bool walking_ = false;
    float sidestepLeft_ = 0;
    glm::vec2 sidestep_{0.0f};
    int sidesteps_ = 0;
};

}  // namespace Brasswick
