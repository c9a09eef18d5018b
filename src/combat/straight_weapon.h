#pragma once
// Pistol, rifle, sniper, rocket launcher: sound, muzzle flash, shoot pose and one projectile.
#include "combat/weapon.h"

namespace Brasswick {

class StraightWeapon : public Weapon {
protected:
    void Fire(glm::vec3 to) override;
    // Sound, flash and the restarted shoot pose, shared with the shotgun.
    void PlayShotFeedback(glm::vec3 to);
};

// Thrown: the same projectile record, silently and without a flash or pose.
class Grenade : public Weapon {
protected:
    void Fire(glm::vec3 to) override { RaiseProjectile(to, muzzlePosition()); }
};

}  // namespace Brasswick
