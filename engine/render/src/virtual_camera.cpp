/*
 * Moves camera rigs towards their targets and drives the main camera from the live one. Each
 * VirtualCamera damps its own transform in LateUpdate, live or not. CameraBrain then asks Live for
 * the winning rig and copies its pose to the camera, blending when the winner changes. Rigs
 * themselves leave the real camera untouched.
 */
#include "engine/render/virtual_camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace engine {
namespace {
// The running engine's enabled VirtualCameras, and how many enables it has counted (of two rigs of
// one priority, the one enabled last is live).
struct VirtualCameraList {
    std::vector<VirtualCamera*> list;
    uint64_t enableSerial = 0;
};
std::vector<VirtualCamera*>& rigs() { return EngineLocal<VirtualCameraList>().list; }

// Frame-rate independent approach factor for a damping time.
float Approach(float damping, float dt) {
    if (damping <= 0.0f) return 1.0f;
    // Depends on total time, not on the number of steps: with damping 0.5 s, 0.5 s covers about
    // 63% of the gap, whether in one step or two.
    return 1.0f - std::exp(-dt / damping);
}

glm::quat LookRotation(glm::vec3 direction, glm::quat fallback) {
    if (glm::length(direction) < 1e-6f) return fallback;
    direction = glm::normalize(direction);
    glm::vec3 up(0, 1, 0);
    // Within about 2.6 degrees of vertical the cross product with up nearly vanishes, so another
    // axis takes its place.
    if (std::abs(glm::dot(direction, up)) > 0.999f) up = glm::vec3(0, 0, 1);
    // Left-handed: +Z forward. Build the basis directly.
    const glm::vec3 right = glm::normalize(glm::cross(up, direction));
    const glm::vec3 trueUp = glm::cross(direction, right);
    return glm::quat_cast(glm::mat3(right, trueUp, direction));
}
}  // namespace

float EaseInOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Slow at both ends: 0.25 gives about 0.16 and 0.5 gives 0.5.
    return t * t * (3.0f - 2.0f * t);
}

CameraPose BlendPoses(const CameraPose& from, const CameraPose& to, float t) {
    const float e = EaseInOut(t);
    CameraPose p;
    p.position = glm::mix(from.position, to.position, e);
    p.rotation = glm::slerp(from.rotation, to.rotation, e);
    p.fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * e;
    return p;
}

void VirtualCamera::OnEnable() {
    if (std::find(rigs().begin(), rigs().end(), this) == rigs().end()) rigs().push_back(this);
    enableSerial_ = ++EngineLocal<VirtualCameraList>().enableSerial;
    // Makes the next Step jump to the goal instead of gliding from a stale place.
    placed_ = false;
}
void VirtualCamera::OnDisable() { std::erase(rigs(), this); }
VirtualCamera::~VirtualCamera() { std::erase(rigs(), this); }

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : rigs()) {
        if (!v->alive() || !v->isActiveAndEnabled()) continue;
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->enableSerial_ > best->enableSerial_))
            best = v;
    }
    return best;
}

void VirtualCamera::Step(float dt) {
    Transform& t = transform();
    glm::vec3 position = t.position();
    if (GameObject* target = follow.Get()) {
        const glm::vec3 goal = target->transform().position() + followOffset;
        position = placed_ ? glm::mix(position, goal, Approach(positionDamping, dt)) : goal;
    }
    glm::quat rotation = t.rotation();
    if (GameObject* target = lookAt.Get()) {
        // Aims from the position just computed, so the view matches where the rig will stand this
        // frame.
        const glm::quat goal = LookRotation(target->transform().position() + lookAtOffset - position, rotation);
        rotation = placed_ ? glm::slerp(rotation, goal, Approach(rotationDamping, dt)) : goal;
    }
    t.SetPositionAndRotation(position, rotation);
    // Set even without a target, so one assigned later is approached with damping.
    placed_ = true;
}

void VirtualCamera::SnapToGoal() {
    placed_ = false;
    Step(0.0f);
}

void VirtualCamera::LateUpdate() { Step(Time::deltaTime()); }

CameraPose VirtualCamera::pose() const {
    return CameraPose{transform().position(), transform().rotation(), fieldOfView};
}

void CameraBrain::LateUpdate() {
    Camera* camera = Camera::main();
    VirtualCamera* live = VirtualCamera::Live();
    if (!camera || !live) {
        // With no live rig, this clears live_, so the next one is cut to without a blend.
        live_ = live;
        hasOutput_ = false;
        return;
    }
    if (live != live_.Get()) {
        // Blend from wherever the camera is now, which may be mid-way through another blend.
        from_ = hasOutput_ ? output_
                           : CameraPose{camera->transform().position(), camera->transform().rotation(),
                                        camera->fieldOfView};
        // A rig destroyed while live also leaves live_ empty, but hasOutput_ is still set, so its
        // successor blends from the last output.
        const bool first = !live_.Get() && !hasOutput_;
        live_ = live;
        blendElapsed_ = 0.0f;
        blendDuration_ = first ? 0.0f : blendSeconds;
    } else {
        // Blends run on unscaled time, whereas the rigs' damping follows the scaled clock.
        blendElapsed_ += Time::unscaledDeltaTime();
    }
    const CameraPose target = live->pose();
    // The division relies on blending() being false when blendDuration_ is 0.
    output_ = blending() ? BlendPoses(from_, target, blendElapsed_ / blendDuration_) : target;
    hasOutput_ = true;
    camera->transform().SetPositionAndRotation(output_.position, output_.rotation);
    camera->fieldOfView = output_.fieldOfView;
}

}  // namespace engine
