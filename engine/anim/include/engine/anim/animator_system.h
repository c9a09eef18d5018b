#pragma once
// Advances every enabled Animator once per frame, after the behaviours' Update and before their
// LateUpdate (so a LateUpdate may still adjust a part, for aiming).
#include "engine/core/engine.h"

namespace engine {

class Animator;

class AnimatorSystem final : public System {
public:
    static constexpr int kOrder = 200;

    void Update() override;

    // Enabled animators join on OnEnable and leave on OnDisable, whether or not a system exists
    // yet, so the order of installing and building does not matter.
    static void Add(Animator* animator);
    static void Remove(Animator* animator);
    static int count();
};

}  // namespace engine
