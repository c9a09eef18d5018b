#pragma once
// What a unit's weapons offer the unit: the seam the weapons module fills. This base is the
// unarmed stand-in: it keeps the weapon type (animation names depend on it), gives the unit its
// authored attack range and remembers where it was told to shoot, firing nothing.
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "data/weapon_type.h"
#include "engine/core/component.h"

namespace Brasswick {

class StateMachine;

class CharacterWeapons : public engine::Component {
public:
    WeaponType currentWeaponType = WeaponType::Pistol;
    float attackRange = 8.0f;  // the stand-in's range; real weapons take theirs from weapon data

    template <class F>
    void Fields(F& f) {
        f("currentWeaponType", currentWeaponType);
        f("attackRange", attackRange);
    }
    unsigned frameHooks() const override { return 0; }

    // Arms `owner` with `type`; sets the owner's AttackRange. Projectiles go on `projectileLayer`.
    virtual void Init(WeaponType type, StateMachine& owner, std::string_view projectileLayer);
    virtual bool HasSecondWeapon() const { return false; }
    // Weapon damages follow the unit's damage (unit damage × the weapon's base damage).
    virtual void SetUnitDamage(float unitDamage) { unitDamage_ = unitDamage; }
    virtual void ShootMain(glm::vec3 target);
    virtual void ShootSecond(glm::vec3 target);
    virtual void StopShooting() { shooting_ = false; }

    bool shooting() const { return shooting_; }
    glm::vec3 lastTarget() const { return lastTarget_; }
    int shotsAsked() const { return shotsAsked_; }
    float unitDamage() const { return unitDamage_; }
    const std::string& projectileLayer() const { return projectileLayer_; }

protected:
    bool shooting_ = false;
    glm::vec3 lastTarget_{0.0f};
    int shotsAsked_ = 0;
    float unitDamage_ = 0.0f;
    std::string projectileLayer_;
};

}  // namespace Brasswick
