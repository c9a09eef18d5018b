#pragma once
// What level loading hands a level and places at its spawn point: the player's squad. The squad
// controller derives from this; on its own it moves its object onto the spawn point, so a scene
// without the controller still shows where the squad starts.
#include "engine/core/component.h"

namespace Brasswick {

class SquadAnchor : public engine::Component {
public:
    template <class F>
    void Fields(F&) {}
    unsigned frameHooks() const override { return 0; }

    // Puts the squad at `spawn`. On boss levels the squad moves freely; elsewhere it follows the path.
    virtual void Init(engine::Transform& spawn, bool isFreeToMove);

    bool freeToMove() const { return freeToMove_; }
    int placements() const { return placements_; }

private:
    bool freeToMove_ = false;
    int placements_ = 0;
};

}  // namespace Brasswick
