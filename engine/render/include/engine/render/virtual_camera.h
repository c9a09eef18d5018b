#pragma once
// Camera rigs. A VirtualCamera is a wish for where the camera should be: it follows a target at an
// offset and looks at another, with damping. The CameraBrain moves the main camera to the live
// virtual camera of highest priority, blending for a moment (0.5 s ease in-out by default) when
// that one changes.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"

namespace engine {

struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
};

CameraPose BlendPoses(const CameraPose& from, const CameraPose& to, float t);  // t in 0..1, eased
float EaseInOut(float t);

class VirtualCamera : public Component {
public:
    Handle<GameObject> follow;
    Handle<GameObject> lookAt;
    glm::vec3 followOffset{0.0f, 10.0f, -8.0f};  // world space, from the follow target
    glm::vec3 lookAtOffset{0.0f};
    // Seconds to close about two thirds of the gap to the goal; 0 snaps.
    float positionDamping = 0.0f;
    float rotationDamping = 0.0f;
    int priority = 10;
    float fieldOfView = 50.0f;

    template <class F>
    void Fields(F& f) {
        f("follow", follow);
        f("lookAt", lookAt);
        f("followOffset", followOffset);
        f("lookAtOffset", lookAtOffset);
        f("positionDamping", positionDamping);
        f("rotationDamping", rotationDamping);
        f("priority", priority);
        f("fov", fieldOfView);
    }
    unsigned frameHooks() const override { return kLateUpdate; }
    void OnEnable() override;
    void OnDisable() override;
    ~VirtualCamera() override;
    void LateUpdate() override;

    // Moves to the goal at once (after a teleport of the target, or on the first frame).
    void SnapToGoal();
    CameraPose pose() const;

    static VirtualCamera* Live();  // highest priority among the enabled; ties: the latest enabled

private:
    void Step(float dt);
    bool placed_ = false;
    uint64_t enableSerial_ = 0;
};

class CameraBrain final : public System {
public:
    float blendSeconds = 0.5f;

    void LateUpdate() override;

    VirtualCamera* live() const { return live_.Get(); }
    bool blending() const { return blendElapsed_ < blendDuration_; }

private:
    Handle<VirtualCamera> live_;
    CameraPose from_;
    CameraPose output_;
    bool hasOutput_ = false;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
};

constexpr int kCameraBrainOrder = 90;

}  // namespace engine
