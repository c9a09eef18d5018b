#pragma once
// One per level scene: turns shots (ProjectileData records) into pooled flying projectiles, picking
// the model by weapon type. Weapons call it directly; a record raised as EVENT_SPAWN_PROJECTILE works too.
#include "combat/projectile.h"
#include "combat/projectile_data.h"
#include "core/my_event.h"

namespace Brasswick {

class ManagerPooling : public engine::Component {
public:
    static constexpr int kNoProjectile = -1;

    Pool<Projectile> listProjectile;  // authored with one object per model
    Pool<engine::GameObject> listHitTextEffect;  // kept for content; nothing uses it

    template <class F>
    void Fields(F& f) {
        f("listProjectile", listProjectile);
        f("listHitTextEffect", listHitTextEffect);
    }
    unsigned frameHooks() const override { return 0; }

    // The projectile model (pool ID) of a weapon type; kNoProjectile for weapons that fire none.
    static int ProjectileIdFor(WeaponType type);

    void Awake() override;
    // A shot from a weapon (called directly, see ProjectilePools) or from the bus.
    void OnProjectileSpawn(const ProjectileData& data) { Spawn(data); }
    void OnProjectileSpawnEvent(const EventPayload& payload);
    // The projectile a record became (null when its weapon fires none).
    Projectile* Spawn(const ProjectileData& data);
};

}  // namespace Brasswick
