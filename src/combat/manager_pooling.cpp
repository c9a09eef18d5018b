/*
 * Maps a weapon type to a pool ID, takes a projectile with that ID from listProjectile and
 * launches it with the record's values. Direct calls and bus events meet in Spawn. Awake makes the
 * pool reachable by both routes.
 */
#include "combat/manager_pooling.h"

#include "combat/level_start.h"
#include "combat/payload_as.h"
#include "combat/projectile_pools.h"
#include "core/manager_event.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace Brasswick {

// Several types share a model: an AK47 and a Shotgun shot both take ID 1. Types without a case,
// such as Turret, spawn nothing.
int ManagerPooling::ProjectileIdFor(WeaponType type) {
    switch (type) {
        case WeaponType::Pistol: return 0;
        case WeaponType::AK47: return 1;
        case WeaponType::Grenade: return 3;
        case WeaponType::RPG: return 4;
        case WeaponType::Shotgun: return 1;
        case WeaponType::Sniper: return 6;
        case WeaponType::Revolver: return 0;
        case WeaponType::Mine: return 6;
        default: return kNoProjectile;
    }
}

void ManagerPooling::Awake() {
    LevelStart::Listen();
    engine::EngineLocal<ProjectilePools>().Add(this);
    ManagerEvent::RegEvent(EventCMD::EVENT_SPAWN_PROJECTILE, this, &ManagerPooling::OnProjectileSpawnEvent);
    // Pooled scene objects stay hidden until a shot needs them; templates are left untouched.
    for (auto& h : listProjectile)
        if (Projectile* p = h.Get(); p && !p->gameObject()->IsTemplate()) p->gameObject()->SetActive(false);
}

void ManagerPooling::OnProjectileSpawnEvent(const EventPayload& payload) {
    if (const ProjectileData* data = PayloadAs<ProjectileData>(payload)) OnProjectileSpawn(*data);
}

Projectile* ManagerPooling::Spawn(const ProjectileData& data) {
    const int id = ProjectileIdFor(data.weaponType);
    if (id == kNoProjectile || listProjectile.empty()) return nullptr;
    // New projectiles join the first entry's parent; if that entry is gone, parent stays null.
    engine::Transform* parent = nullptr;
    if (Projectile* first = listProjectile.front().Get()) parent = first->transform().parent();
    Projectile* p = Ez::GetCloneByID(listProjectile, id, parent);
    if (!p) return nullptr;
    p->Init(data.to, data.from, data.damage, data.owner, data.layerHit, data.isCrit, data.hitSound);
    return p;
}

}  // namespace Brasswick
