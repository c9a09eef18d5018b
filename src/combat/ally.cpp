/*
 * Gives a waiting ally its look, keeps it on the shown-units list while it is enabled, and plays
 * its unarmed poses, upper body on animator layer 0 and lower body on layer 1.
 */
#include "combat/ally.h"

#include "combat/manager_animator.h"
#include "combat/shown_units.h"
#include "combat/state_machine.h"

namespace Brasswick {

void Ally::Awake() {
    body_.Collect(gameObject());
    if (!bodyMaterial.empty()) body_.SetMaterial(bodyMaterial);
}

void Ally::OnEnable() { ShowAlly(*this); }
void Ally::OnDisable() { HideAlly(*this); }

void Ally::Init(glm::vec3 position) {
    transform().SetPosition(position);
    // Forced, because both current poses already start as Idle and an unforced call would return
    // before any clip was started.
    PlayUpperAnim(AnimType::Idle, true);
    PlayLowerAnim(AnimType::Idle, true);
}

void Ally::PlayUpperAnim(AnimType type, bool force) {
    if (type == currentUpperAnim && !force) return;
    currentUpperAnim = type;
    if (engine::Animator* a = animator.Get())
        a->CrossFadeInFixedTime(ManagerAnimator::GetUpperAnim(type, WeaponType::NONE), StateMachine::kCrossFadeSeconds, 0);
}

void Ally::PlayLowerAnim(AnimType type, bool force) {
    if (type == currentLowerAnim && !force) return;
    currentLowerAnim = type;
    if (engine::Animator* a = animator.Get())
        a->CrossFadeInFixedTime(ManagerAnimator::GetLowerAnim(type, WeaponType::NONE), StateMachine::kCrossFadeSeconds, 1);
}

}  // namespace Brasswick
