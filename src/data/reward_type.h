#pragma once
// What a chest slot or a raid chest pays. The weapon values equal the WeaponType values of the same
// weapons; gold and diamonds take 2 and 7. (The results panel has its own coins-or-diamonds kind.)
namespace Brasswick {

enum class RewardType : int {
    RIFLE = 1,
    GOLD = 2,
    GRENADE = 3,
    RPG = 4,
    SHOTGUN = 5,
    SNIPER = 6,
    DIAMOND = 7,
    DRONE = 8,
    MINE = 9,
    TURRET = 10,
};

}  // namespace Brasswick
