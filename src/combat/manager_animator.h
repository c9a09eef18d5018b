#pragma once
// Clip names for each kind of animation and weapon: upper body (layer 0) and lower body (layer 1).
// An empty name means "no clip": the animator ignores it.
#include "combat/anim_type.h"
#include "data/weapon_type.h"

namespace Brasswick {

class ManagerAnimator {
public:
    static const char* GetUpperAnim(AnimType type, WeaponType weaponType);
    static const char* GetLowerAnim(AnimType type, WeaponType weaponType);
};

}  // namespace Brasswick
