#pragma once
// Plays a moving state while its object travels across the ground and an idle state while it
// stands, on the Animator of the object or below it. The speed is measured from the transform, so
// it works for anything that moves the object (a navigation agent, a tween, game code). A
// controller with a bool or float parameter may be fed instead, through `movingParameter` and
// `speedParameter`; with `crossFade` off only the parameters are set.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class LocomotionAnimator : public Component {
public:
    std::string movingState = "run";
    std::string idleState = "idle";
    std::vector<int> layers{0, 1};
    float fadeSeconds = 0.2f;
    float startSpeed = 0.4f;  // m/s to start moving; it stops below half of it
    bool crossFade = true;
    std::string movingParameter;  // bool, e.g. "isRunning"
    std::string speedParameter;   // float, metres per second

    template <class F>
    void Fields(F& f) {
        f("movingState", movingState);
        f("idleState", idleState);
        f("layers", layers);
        f("fadeSeconds", fadeSeconds);
        f("startSpeed", startSpeed);
        f("crossFade", crossFade);
        f("movingParameter", movingParameter);
        f("speedParameter", speedParameter);
    }
    // After the systems' Update, where navigation moves its agents.
    unsigned frameHooks() const override { return kLateUpdate; }

    void OnEnable() override;
    void LateUpdate() override;

    bool moving() const { return moving_; }
    float measuredSpeed() const { return speed_; }

private:
    void Apply();
    Handle<Animator> animator_;
    glm::vec3 last_{0.0f};
    float speed_ = 0.0f;
    bool moving_ = false;
    bool primed_ = false;
};

}  // namespace engine
