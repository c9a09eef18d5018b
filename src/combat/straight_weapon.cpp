/*
 * Each shot plays its sound, flash and shoot pose, then raises one projectile from the muzzle.
 */
#include "combat/straight_weapon.h"

#include "combat/state_machine.h"
#include "core/manager_audio.h"

namespace Brasswick {

void StraightWeapon::PlayShotFeedback(glm::vec3 to) {
    if (!shootSound.empty()) ManagerAudio::PlaySound(shootSound, false);
    PlayMuzzleEffect(to);
    // Forced, because the pose may still be Shoot from the shot before and would not restart.
    if (StateMachine* sm = owner.Get()) sm->PlayUpperAnim(AnimType::Shoot, true);
}

void StraightWeapon::Fire(glm::vec3 to) {
    PlayShotFeedback(to);
    RaiseProjectile(to, muzzlePosition());
}

}  // namespace Brasswick
