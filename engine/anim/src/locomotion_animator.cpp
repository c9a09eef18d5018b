#include "engine/anim/locomotion_animator.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {
namespace {
// Smoothing of the measured speed, per second: steady over a frame or two of jitter.
constexpr float kSpeedResponse = 12.0f;
}  // namespace

void LocomotionAnimator::OnEnable() {
    primed_ = false;
    moving_ = false;
    speed_ = 0.0f;
}

void LocomotionAnimator::LateUpdate() {
    if (!animator_) animator_ = gameObject()->GetComponentInChildren<Animator>();
    const glm::vec3 now = transform().position();
    const float dt = Time::deltaTime();
    if (!primed_) {
        // The first frame states the idle pose, so a unit built standing shows it at once.
        primed_ = true;
        last_ = now;
        Apply();
        return;
    }
    if (dt <= 0.0f) return;  // paused: keep whatever is showing
    const glm::vec2 step(now.x - last_.x, now.z - last_.z);
    last_ = now;
    const float instant = glm::length(step) / dt;
    speed_ += (instant - speed_) * std::min(1.0f, kSpeedResponse * dt);
    const bool wasMoving = moving_;
    moving_ = moving_ ? speed_ > startSpeed * 0.5f : speed_ > startSpeed;
    if (!speedParameter.empty())
        if (Animator* a = animator_.Get()) a->SetFloat(speedParameter, speed_);
    if (moving_ != wasMoving) Apply();
}

void LocomotionAnimator::Apply() {
    Animator* a = animator_.Get();
    if (!a) return;
    if (!movingParameter.empty()) a->SetBool(movingParameter, moving_);
    if (!crossFade) return;
    const std::string& state = moving_ ? movingState : idleState;
    for (int layer : layers)
        if (a->GetCurrentStateName(layer) != state) a->CrossFadeInFixedTime(state, fadeSeconds, layer);
}

}  // namespace engine
