/*
 * Turns member indices into ring offsets, and must be walked in order from index 0, since each
 * ring builds on the last.
 */
#include "combat/mob_formation.h"

#include <cmath>

namespace Brasswick {

glm::vec3 MobFormation::NextOffset(int i, float spaceBetweenCircle) {
    int a = i % indexTillChange;
    if (a == 0) {
        if (i > 0) {
            // At i = 6, indexTillChange becomes 18, numberPerCircle 12 and a 6, which is half a
            // turn.
            indexTillChange += 2 * numberPerCircle;
            numberPerCircle *= 2;
            a = i % indexTillChange;
        }
        currentCircle += 1;
    }
    const float theta = (2.0f * 3.14159265358979f / static_cast<float>(numberPerCircle)) * static_cast<float>(a);
    const float r = spaceBetweenCircle * static_cast<float>(currentCircle);
    return {std::cos(theta) * r, 0.0f, std::sin(theta) * r};
}

}  // namespace Brasswick
