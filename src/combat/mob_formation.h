#pragma once
// The formation cursor of a squad: members sit on concentric rings around the centre, 6 slots on
// the first ring and twice as many on each next one. The cursor carries state from one slot to
// the next, so a walk over the members starts from a fresh cursor.
#include <glm/glm.hpp>

namespace Brasswick {

struct MobFormation {
    static constexpr int kFirstRingSlots = 6;

    int indexTillChange = kFirstRingSlots;  // member index at which the next ring begins
    int numberPerCircle = kFirstRingSlots;  // slots on the current ring
    int currentCircle = 0;                  // ring of the last placed slot

    void Reset() {
        indexTillChange = kFirstRingSlots;
        numberPerCircle = kFirstRingSlots;
        currentCircle = 0;
    }
    // Offset from the centre of the slot of member index i; advances the cursor.
    glm::vec3 NextOffset(int i, float spaceBetweenCircle);
};

}  // namespace Brasswick
