#include "combat/projectile_pools.h"

#include <algorithm>

#include "combat/combat_watch.h"
#include "combat/manager_pooling.h"
#include "engine/core/engine.h"

namespace Brasswick {

void ProjectilePools::Add(ManagerPooling* pool) {
    if (!pool) return;
    std::erase_if(pools, [](const engine::Handle<ManagerPooling>& h) { return !h; });
    const engine::Handle<ManagerPooling> handle(pool);
    if (std::find(pools.begin(), pools.end(), handle) == pools.end()) pools.push_back(handle);
}

void ProjectilePools::Fire(const ProjectileData& shot) {
    if (const CombatWatch* watch = engine::EngineLocalIfMade<CombatWatch>(); watch && watch->shot) watch->shot(shot);
    // By index: a pool woken by a spawn (none today) is appended without invalidating the walk.
    for (size_t i = 0; i < pools.size(); ++i)
        if (ManagerPooling* pool = pools[i].Get()) pool->OnProjectileSpawn(shot);
}

}  // namespace Brasswick
