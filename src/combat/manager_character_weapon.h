#pragma once
// A unit's weapons: loads the weapon document for its WeaponType from WeaponData/ (and a pistol as
// second weapon for the support weapons) and passes the unit's shooting on to them.
#include <string_view>

#include "combat/character_weapons.h"
#include "combat/weapon.h"

namespace Brasswick {

class ManagerCharacterWeapon : public CharacterWeapons {
public:
    static constexpr const char* url = "WeaponData/";

    WeaponType currentSecondaryType = WeaponType::Pistol;
    engine::Handle<Weapon> currentWeapon;
    engine::Handle<Weapon> currentSecond;
    engine::Handle<StateMachine> owner;
    int layerHit = 0;

    template <class F>
    void Fields(F& f) {
        CharacterWeapons::Fields(f);
    }

    // The document names of a type's weapons ("" for none).
    static std::string_view MainResourceFor(WeaponType type);
    static std::string_view SecondResourceFor(WeaponType type);

    // Units are in the level before it starts: they note the start for weapons set up later.
    void Awake() override;
    void Init(WeaponType type, StateMachine& owner, std::string_view projectileLayer) override;
    void Init(WeaponType type, StateMachine* owner, int layerHit);
    void ChangeCurrentWeapon(WeaponType type);
    void LoadWeaponData(WeaponType type);

    bool HasSecondWeapon() const override { return currentSecond.Get() != nullptr; }
    void SetUnitDamage(float unitDamage) override;
    void ShootMain(glm::vec3 target) override;
    void ShootSecond(glm::vec3 target) override;
    void StopShooting() override;
    bool canShoot() const { return currentWeapon.Get() != nullptr; }

private:
    Weapon* Equip(std::string_view name, WeaponType type);
};

}  // namespace Brasswick
