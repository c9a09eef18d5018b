#pragma once
// The weapons a squad member or a unit can carry. Stored as integers in the saved record and the
// tables, so the values never change.
namespace Brasswick {

enum class WeaponType : int {
    NONE = -1,
    Pistol = 0,
    AK47 = 1,
    Axe = 2,
    Grenade = 3,
    RPG = 4,
    Shotgun = 5,
    Sniper = 6,
    Revolver = 7,
    Drone = 8,
    Mine = 9,
    Turret = 10,
};

}  // namespace Brasswick
