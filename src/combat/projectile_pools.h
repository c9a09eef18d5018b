#pragma once
// Where the running engine's weapons send their shots: the live projectile pools (one per level
// scene), in the order they woke. A weapon calls them directly; a destroyed pool is skipped.
#include <vector>

#include "engine/core/handle.h"

namespace Brasswick {

class ManagerPooling;
struct ProjectileData;

struct ProjectilePools {
    std::vector<engine::Handle<ManagerPooling>> pools;

    void Add(ManagerPooling* pool);
    // Hands the shot to every live pool (and to CombatWatch::shot when set).
    void Fire(const ProjectileData& shot);
};

}  // namespace Brasswick
