/*
 * Moves the squad object to the spawn's position and rotation and counts each placement.
 */
#include "combat/squad_anchor.h"

#include "engine/core/transform.h"

namespace Brasswick {

void SquadAnchor::Init(engine::Transform& spawn, bool isFreeToMove) {
    transform().SetPositionAndRotation(spawn.position(), spawn.rotation());
    freeToMove_ = isFreeToMove;
    ++placements_;
}

}  // namespace Brasswick
