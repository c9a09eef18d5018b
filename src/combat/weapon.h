#pragma once
// One weapon a unit holds: its firing cadence, critical-hit draws and damage per shot. The kinds
// decide what a shot is (Fire); the numbers are authored on the weapon documents in WeaponData/.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "combat/balance_ratio.h"
#include "data/weapon_type.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/render/particle_system.h"

namespace Brasswick {

class StateMachine;
struct ProjectileData;

class Weapon : public engine::Component {
public:
    static constexpr const char* kEnemyProjectileLayer = "EnemyProjectile";

    engine::Handle<StateMachine> owner;
    float AttackTime = 1.0f;
    float baseDamage = 1.0f;
    std::vector<engine::Handle<engine::ParticleSystem>> listMuzzleEffect;
    engine::Handle<engine::GameObject> gunPos;
    engine::Handle<engine::GameObject> model;  // shown in the holder's hand, in place of the rig's own gun
    float attackRange = 8.0f;
    float critChance = 0.0f;
    float WeaponDamage = 0.0f;
    int layerHit = 0;
    std::string shootSound;
    std::string hitSound;
    WeaponType weaponType = WeaponType::NONE;
    BalanceRatio ratio;
    bool startAttack = false;
    float currentTime = -1.0f;

    template <class F>
    void Fields(F& f) {
        f("AttackTime", AttackTime);
        f("baseDamage", baseDamage);
        f("listMuzzleEffect", listMuzzleEffect);
        f("gunPos", gunPos);
        f("model", model);
        f("attackRange", attackRange);
        f("critChance", critChance);
        f("shootSound", shootSound);
        f("hitSound", hitSound);
        f("weaponType", weaponType);
    }
    unsigned frameHooks() const override { return kUpdate; }

    virtual void Init(StateMachine* sm, int layer, WeaponType type, bool canAffectRange);
    // Asks for a shot at `to`; fires when the cooldown allows.
    virtual void Shoot(glm::vec3 to);
    // Stops the countdown; the time left stays, so resuming does not fire early.
    virtual void StopShooting() { startAttack = false; }
    void Update() override;
    // The model may sit on the holder's socket, outside this object: it goes with the weapon.
    void OnDestroy() override;

    // Follows the owner's damage (stat updates).
    virtual void SetUnitDamage(float unitDamage);
    void PlayMuzzleEffect(glm::vec3 to);
    glm::vec3 muzzlePosition() const;
    int shotsFired() const { return shotsFired_; }

protected:
    // One shot of this kind; the cadence has allowed it.
    virtual void Fire(glm::vec3 /*to*/) {}
    void RaiseProjectile(glm::vec3 to, glm::vec3 from);
    bool isEnemyWeapon() const;
    // Puts the model on the owner's weapon socket; the rig's built-in gun is hidden.
    void MountModel(StateMachine& sm);
    int shotsFired_ = 0;
};

}  // namespace Brasswick
