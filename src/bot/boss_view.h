#pragma once
// What the bot sees of a boss fight: where the boss is and the ground its next blow is marked on.
#include <vector>

#include <glm/glm.hpp>

namespace Brasswick {

// A marked patch of ground about to be hit: a circle, or a lane from `from` to `to`.
struct BotDanger {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    float radius = 0.0f;  // of the circle, or half the lane's width
    bool isLane = false;
};

struct BotBossView {
    bool hasBoss = false;
    glm::vec3 boss{0.0f};
    std::vector<BotDanger> dangers;

    void Clear() {
        hasBoss = false;
        dangers.clear();
    }
};

}  // namespace Brasswick
