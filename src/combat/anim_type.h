#pragma once
// Kinds of animation a unit asks for; ManagerAnimator turns them into clip names. Stable values.
namespace Brasswick {

enum class AnimType : int {
    NONE = 0,
    Idle = 1,
    Run = 2,
    Shoot = 3,
    Die = 4,
    Dance = 5,
    Walk = 6,
    Punch = 7,
    Spawn = 8,
    Spin = 9,
    SecondShoot = 10,
    Jump = 11,
    Landing = 12,
    StartSkill = 13,
    Charge = 14,
    Impact = 15,
};

}  // namespace Brasswick
