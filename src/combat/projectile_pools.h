#pragma once
// Where the running engine's weapons send their shots: the live projectile pools (one per level
// scene), in the order they woke. A weapon calls them directly; a destroyed pool is skipped, and so
// is one added before the bus was last cleared (it would no longer hear the bus either).
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"

namespace Brasswick {

class ManagerPooling;
struct ProjectileData;

struct ProjectilePools {
    struct Entry {
        engine::Handle<ManagerPooling> pool;
        uint64_t busClears = 0;  // ManagerEvent::ClearCount() when it was added
    };
    std::vector<Entry> pools;

    void Add(ManagerPooling* pool);
    // Hands the shot to every live pool (and to CombatWatch::shot when set).
    void Fire(const ProjectileData& shot);
};

}  // namespace Brasswick
