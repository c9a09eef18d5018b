/*
 * Replaces a unit's weapon objects and forwards its shooting to them. Both Init overloads lead to
 * ChangeCurrentWeapon, which removes the old objects and lets LoadWeaponData equip a main weapon,
 * a second one, or both from prefabs. Owner and hit layer have to be set before that, because
 * Equip passes them into the new weapon. Shots, stops and later damage changes then go to
 * whichever of the two handles still resolves.
 */
#include "combat/manager_character_weapon.h"

#include <string>
#include <vector>

#include "combat/level_start.h"
#include "combat/state_machine.h"
#include "core/ez.h"
#include "data/weapon_type_name.h"
#include "engine/core/layers.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"

namespace Brasswick {

std::string_view ManagerCharacterWeapon::MainResourceFor(WeaponType type) {
    // Models are named after their weapon; the revolver has none of its own.
    if (type == WeaponType::NONE || type == WeaponType::Revolver) return "";
    return WeaponTypeName(type);
}

std::string_view ManagerCharacterWeapon::SecondResourceFor(WeaponType type) {
    switch (type) {
        case WeaponType::Grenade:
        case WeaponType::Drone:
        case WeaponType::Mine:
        case WeaponType::Turret: return "Pistol";
        default: return "";
    }
}

void ManagerCharacterWeapon::Awake() { LevelStart::Listen(); }

// Firing state is cleared before the new weapons exist, so a repeated Init does not inherit shots
// from the earlier one. The layer is kept as a name and also passed on as the index the weapons
// are set up with.
void ManagerCharacterWeapon::Init(WeaponType type, StateMachine& sm, std::string_view projectileLayer) {
    projectileLayer_ = std::string(projectileLayer);
    shooting_ = false;
    shotsAsked_ = 0;
    Init(type, &sm, engine::Layers::NameToLayer(projectileLayer));
}

// Without an owner, unitDamage_ keeps its former value and the weapons are still loaded.
void ManagerCharacterWeapon::Init(WeaponType type, StateMachine* sm, int layer) {
    owner = sm;
    layerHit = layer;
    if (sm) unitDamage_ = sm->Damage;
    ChangeCurrentWeapon(type);
}

void ManagerCharacterWeapon::ChangeCurrentWeapon(WeaponType type) {
    std::vector<Weapon*> old;
    gameObject()->GetComponentsInChildren<Weapon>(old, true);
    // Outermost weapon objects only: a weapon inside another (a drone's gun) goes with its holder.
    std::vector<engine::GameObject*> doomed;
    // Climbs from each weapon towards this object; another Weapon on the way marks it as nested.
    // Only the outer object is listed, since destroying it takes the inner one along.
    for (Weapon* w : old) {
        bool nested = false;
        for (const engine::Transform* t = w->transform().parent(); t && t != &transform(); t = t->parent())
            if (t->gameObject()->GetComponent<Weapon>()) nested = true;
        if (!nested) doomed.push_back(w->gameObject());
    }
    for (engine::GameObject* g : doomed) {
        // Out of the hierarchy now, so the new weapons are the only ones found below us.
        g->transform().SetParent(nullptr, false);
        engine::Destroy(g);
    }
    // Cleared here because LoadWeaponData assigns a handle only when the type has a document for
    // it: going from Mine to AK47 never touches currentSecond.
    currentWeapon.Reset();
    currentSecond.Reset();
    currentWeaponType = type;
    LoadWeaponData(type);
}

Weapon* ManagerCharacterWeapon::Equip(std::string_view name, WeaponType type) {
    const std::string path = std::string(url) + std::string(name);
    engine::GameObject* tmpl = engine::Resources::LoadPrefab(path);
    if (!tmpl) {
        Ez::LogError("ManagerCharacterWeapon: no weapon document " + path);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(tmpl, &transform());
    Weapon* w = copy ? copy->GetComponentInChildren<Weapon>(true) : nullptr;
    if (!w) {
        Ez::LogError("ManagerCharacterWeapon: " + path + " has no Weapon component");
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    w->Init(owner.Get(), layerHit, type, true);
    return w;
}

void ManagerCharacterWeapon::LoadWeaponData(WeaponType type) {
    const std::string_view mainName = MainResourceFor(type);
    if (!mainName.empty()) currentWeapon = Equip(mainName, type);
    const std::string_view secondName = SecondResourceFor(type);
    // The second weapon is set up with its own type, so a Grenade unit's sidearm is initialised as
    // currentSecondaryType, by default Pistol, rather than as Grenade.
    if (!secondName.empty()) currentSecond = Equip(secondName, currentSecondaryType);
    if (!currentWeapon)
        Ez::LogError("ManagerCharacterWeapon: " + gameObject()->name() + " has no main weapon for type " +
                     std::to_string(static_cast<int>(type)) + "; it cannot shoot");
}

void ManagerCharacterWeapon::SetUnitDamage(float unitDamage) {
    CharacterWeapons::SetUnitDamage(unitDamage);
    if (Weapon* w = currentWeapon.Get()) w->SetUnitDamage(unitDamage);
    if (Weapon* w = currentSecond.Get()) w->SetUnitDamage(unitDamage);
}

void ManagerCharacterWeapon::ShootMain(glm::vec3 target) {
    CharacterWeapons::ShootMain(target);
    if (Weapon* w = currentWeapon.Get()) w->Shoot(target);
}

void ManagerCharacterWeapon::ShootSecond(glm::vec3 target) {
    CharacterWeapons::ShootSecond(target);
    if (Weapon* w = currentSecond.Get()) w->Shoot(target);
}

void ManagerCharacterWeapon::StopShooting() {
    CharacterWeapons::StopShooting();
    if (Weapon* w = currentWeapon.Get()) w->StopShooting();
    if (Weapon* w = currentSecond.Get()) w->StopShooting();
}

}  // namespace Brasswick
