/*
 * Registers projectile pools and passes each shot to those still valid. Add prunes the list, while
 * Fire only skips stale entries.
 */
#include "combat/projectile_pools.h"

#include <algorithm>

#include "combat/combat_watch.h"
#include "combat/manager_pooling.h"
#include "core/manager_event.h"
#include "engine/core/engine.h"

namespace Brasswick {

void ProjectilePools::Add(ManagerPooling* pool) {
    if (!pool) return;
    const uint64_t clears = ManagerEvent::ClearCount();
    // Pruning comes before the duplicate test, so a pool registered again after a bus clear is not
    // mistaken for its old entry: one stored at count 2 is dropped at count 3 and added afresh.
    std::erase_if(pools, [clears](const Entry& e) { return !e.pool || e.busClears != clears; });
    const engine::Handle<ManagerPooling> handle(pool);
    if (std::none_of(pools.begin(), pools.end(), [&](const Entry& e) { return e.pool == handle; }))
        pools.push_back({handle, clears});
}

void ProjectilePools::Fire(const ProjectileData& shot) {
    if (const CombatWatch* watch = engine::EngineLocalIfMade<CombatWatch>(); watch && watch->shot) watch->shot(shot);
    const uint64_t clears = ManagerEvent::ClearCount();
    // By index: a pool woken by a spawn (none today) is appended without invalidating the walk.
    for (size_t i = 0; i < pools.size(); ++i)
        if (ManagerPooling* pool = pools[i].pool.Get(); pool && pools[i].busClears == clears)
            pool->OnProjectileSpawn(shot);
}

}  // namespace Brasswick
