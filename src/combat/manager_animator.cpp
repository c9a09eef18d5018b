/*
 * Maps an animation type and a weapon to clip names, one lookup per body layer. The upper body
 * takes its clips from a per-weapon row, while the lower body depends on the weapon just for the
 * axe. An AK47 unit that runs therefore gets "ak47_idle" above and "run" below.
 */
#include "combat/manager_animator.h"

namespace Brasswick {
namespace {

struct UpperNames {
    const char* idle;
    const char* run;
    const char* shoot;
    const char* die;
};

// Weapons without a pose set of their own (and out-of-range values) fall back to the bare poses.
UpperNames UpperFor(WeaponType w) {
    // The pistol row also serves the four support weapons, which carry a pistol as their second
    // weapon.
    switch (w) {
        case WeaponType::Pistol:
        case WeaponType::Grenade:
        case WeaponType::Drone:
        case WeaponType::Mine:
        // The run column repeats the idle pose, because the legs get their run clip from
        // GetLowerAnim.
        case WeaponType::Turret: return {"pistol_idle", "pistol_idle", "pistol_shoot", "pistol_die"};
        case WeaponType::AK47: return {"ak47_idle", "ak47_idle", "ak47_shoot", "ak47_die"};
        case WeaponType::Axe: return {"idle", "zombie_run", "zombie_shoot", "die"};
        case WeaponType::RPG: return {"rpg_idle", "rpg_idle", "rpg_shoot", "rpg_die"};
        case WeaponType::Shotgun: return {"shotgun_idle", "shotgun_idle", "shotgun_shoot", "shotgun_die"};
        case WeaponType::Sniper: return {"sniper_idle", "sniper_idle", "sniper_shoot", "sniper_die"};
        case WeaponType::Revolver: return {"revolver_idle", "revolver_idle", "revolver_shoot", "revolver_die"};
        default: return {"idle", "run", "", ""};
    }
}

}  // namespace

const char* ManagerAnimator::GetUpperAnim(AnimType type, WeaponType weaponType) {
    const UpperNames names = UpperFor(weaponType);
    switch (type) {
        case AnimType::Idle: return names.idle;
        case AnimType::Run: return names.run;
        case AnimType::Shoot: return names.shoot;
        case AnimType::Die: return names.die;
        case AnimType::Dance: return "win_dance";
        // The main pistol pose covers the sidearm, so the grenade throw needs a clip of its own
        // here.
        case AnimType::SecondShoot: return weaponType == WeaponType::Grenade ? "grenade_shoot" : "";
        default: return "";
    }
}

const char* ManagerAnimator::GetLowerAnim(AnimType type, WeaponType weaponType) {
    switch (type) {
        case AnimType::Idle: return "idle";
        // Has to match the axe row in UpperFor, so both layers play "zombie_run" together.
        case AnimType::Run: return weaponType == WeaponType::Axe ? "zombie_run" : "run";
        case AnimType::Die: return "die";
        case AnimType::Dance: return "win_dance";
        default: return "";
    }
}

}  // namespace Brasswick
