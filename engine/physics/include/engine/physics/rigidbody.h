#pragma once
// A body moved by the simulation (or, when kinematic, by its transform). It uses the first solid
// collider on its own object as its shape; colliders on other objects are not combined with it.
// Velocities are in world units per second, angular velocity in radians per second.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

namespace physics_detail {
struct BodyRecord;
class PhysicsWorld;
}  // namespace physics_detail

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

namespace RigidbodyConstraints {
constexpr int kNone = 0;
constexpr int kFreezePositionX = 2, kFreezePositionY = 4, kFreezePositionZ = 8;
constexpr int kFreezeRotationX = 16, kFreezeRotationY = 32, kFreezeRotationZ = 64;
constexpr int kFreezePosition = 14, kFreezeRotation = 112, kFreezeAll = 126;
}  // namespace RigidbodyConstraints

class Rigidbody final : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;          // linear slowing per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;   // follows its transform and pushes dynamic bodies
    int constraints = RigidbodyConstraints::kNone;

    template <class F>
    void Fields(F& f) {
        f("mass", mass);
        f("drag", drag);
        f("angularDrag", angularDrag);
        f("useGravity", useGravity);
        f("isKinematic", isKinematic);
        f("constraints", constraints);
    }
    unsigned frameHooks() const override { return 0; }

    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 v);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(glm::vec3 w);
    // Force and Acceleration act over the next step; Impulse and VelocityChange act at once.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::PhysicsWorld;
    physics_detail::BodyRecord* record_ = nullptr;
    // Kept while the body is not in the world, handed over when it joins.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 pendingForce_{0.0f};
    glm::vec3 pendingTorque_{0.0f};
};

}  // namespace engine
