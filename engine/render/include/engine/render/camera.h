#pragma once
// A perspective camera. The main camera is the enabled one with the highest depth; it draws the
// world. Screen points are pixels of Device's screen size, with the origin at the bottom left.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/geometry/ray.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 500.0f;
    Color clearColor{0.62f, 0.80f, 0.93f, 1.0f};
    float depth = 0.0f;  // priority: the highest enabled camera is the main one
    // Distance fog toward the clear colour, the light haze at the horizon.
    bool fog = true;
    float fogStart = 30.0f;
    float fogEnd = 140.0f;

    template <class F>
    void Fields(F& f) {
        f("fov", fieldOfView);
        f("near", nearClip);
        f("far", farClip);
        f("clearColor", clearColor);
        f("depth", depth);
        f("fog", fog);
        f("fogStart", fogStart);
        f("fogEnd", fogEnd);
    }
    unsigned frameHooks() const override { return 0; }
    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

    static Camera* main();

    float aspect() const;  // of the screen
    // GL conventions: the view looks down -Z, so the world's +Z forward is flipped.
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }

    // x, y in screen pixels; z the distance in front of the camera (negative behind it).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // x, y in 0..1 across the screen.
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    // The ray from the camera through a screen pixel (x, y; z is ignored).
    Ray ScreenPointToRay(glm::vec2 screen) const;
    Ray ViewportPointToRay(glm::vec2 viewport) const;
};

}  // namespace engine
