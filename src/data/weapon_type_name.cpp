/*
 * Maps a weapon value to its enumerator's spelling; the views point at string literals, so they
 * stay valid for the whole run.
 */
#include "data/weapon_type_name.h"

namespace Brasswick {

std::string_view WeaponTypeName(WeaponType type) {
    switch (type) {
        case WeaponType::NONE: return "NONE";
        case WeaponType::Pistol: return "Pistol";
        case WeaponType::AK47: return "AK47";
        case WeaponType::Axe: return "Axe";
        case WeaponType::Grenade: return "Grenade";
        case WeaponType::RPG: return "RPG";
        case WeaponType::Shotgun: return "Shotgun";
        case WeaponType::Sniper: return "Sniper";
        case WeaponType::Revolver: return "Revolver";
        case WeaponType::Drone: return "Drone";
        case WeaponType::Mine: return "Mine";
        case WeaponType::Turret: return "Turret";
    }
    // Reached by a stored integer with no enumerator, such as 11, cast to WeaponType.
    return "";
}

}  // namespace Brasswick
