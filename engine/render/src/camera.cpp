/*
 * Keeps the running engine's enabled cameras and converts between world, viewport and screen
 * space. The matrices are worked out from the transform and lens on each call, so nothing here
 * goes stale when the camera moves. Viewport coordinates run from 0 to 1 with y upwards; the
 * screen functions only scale them by the device's size.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/device.h"

namespace engine {
namespace {
// The running engine's enabled Cameras.
struct CameraList {
    std::vector<Camera*> list;
};
std::vector<Camera*>& cameras() { return EngineLocal<CameraList>().list; }
void Forget(Camera* c) { std::erase(cameras(), c); }
}  // namespace

void Camera::OnEnable() {
    if (std::find(cameras().begin(), cameras().end(), this) == cameras().end()) cameras().push_back(this);
}
void Camera::OnDisable() { Forget(this); }
// Erasing a pointer that is not listed does nothing, so this may follow OnDisable; it keeps a dead
// camera out of the list.
Camera::~Camera() { Forget(this); }

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : cameras()) {
        if (!c->alive() || !c->isActiveAndEnabled()) continue;
        // The strict comparison lets the camera enabled earlier win when depths are equal.
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

float Camera::aspect() const { return static_cast<float>(Device::ScreenWidth()) / static_cast<float>(std::max(1, Device::ScreenHeight())); }

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // Rigid inverse of the camera pose, so a scaled parent does not skew the view.
    const glm::mat4 rotation = glm::mat4_cast(glm::conjugate(t.rotation()));
    // For a unit quaternion the conjugate is the inverse. The translation applies first, then the
    // rotation.
    const glm::mat4 worldToCamera = rotation * glm::translate(glm::mat4(1.0f), -t.position());
    // The engine looks along +Z but glm::perspective looks along -Z, so Z is flipped: a point 5
    // units ahead gets a view z of -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * worldToCamera;
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // Avoids dividing by zero for points level with the camera. Other points behind it keep a
    // negative w and come out mirrored, so callers must check that the returned z, the distance
    // ahead, is positive.
    const float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Device::ScreenWidth()), v.y * static_cast<float>(Device::ScreenHeight()), v.z};
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    const glm::mat4 inverse = glm::inverse(viewProjectionMatrix());
    const glm::vec2 ndc = viewport * 2.0f - 1.0f;
    // Unprojects the same point at GL's near (-1) and far (1) depths. The ray therefore starts on
    // the near plane, not at the camera's position.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    Ray ray;
    ray.origin = glm::vec3(nearPoint);
    ray.direction = glm::normalize(glm::vec3(farPoint - nearPoint));
    return ray;
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    return ViewportPointToRay({screen.x / static_cast<float>(Device::ScreenWidth()),
                               screen.y / static_cast<float>(Device::ScreenHeight())});
}

}  // namespace engine
