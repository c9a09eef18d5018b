#pragma once
// Names of the alphabet bodies: the body document of each body type, the animator state each
// animation plays on it, and how long a dead body stays.
#include <string_view>

#include "combat/anim_type.h"
#include "combat/body_type.h"

namespace Brasswick {

struct AlphabetNames {
    static constexpr const char* kBodyFolder = "AlphabetBody/";
    static constexpr const char* kBodySuffix = "_New";
    static constexpr float kCatDeathDelay = 1.8f;
    static constexpr float kToiletDeathDelay = 2.5f;
    static constexpr float kLetterDeathDelay = 0.8f;

    // "A" ... "Z" without "J", "CAT", "TOILET", "SPEAKER"; "" outside 1 ... 28.
    static std::string_view BodyName(BodyType type);
    // The state an animation plays on a body ("Idle", "Jump CAT" ...); "" for other animations.
    static std::string_view AnimName(BodyType type, AnimType anim);
    static float DeathDelay(BodyType type);
};

}  // namespace Brasswick
