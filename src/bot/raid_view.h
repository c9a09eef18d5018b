#pragma once
// What the bot sees of a raid arena: that the level is one, and where its middle is.
#include <glm/glm.hpp>

namespace Brasswick {

struct BotRaidView {
    bool inRaid = false;
    glm::vec3 centre{0.0f};  // where the squad started, the arena's middle
    float radius = 0.0f;     // the walkable half-size of the arena, 0 when unknown

    void Clear() { inRaid = false; }
};

}  // namespace Brasswick
