#pragma once
// A collision shape on a game object. It follows the object's transform (scale included); its
// fields may change at run time and take effect at the next physics step.
//
// Triggers report OnTriggerEnter/Exit(Collider*) to the enabled components of both objects, and
// OnTriggerStay to those whose frameHooks() include Component::kTriggerStay (the default does);
// solid colliders report OnCollisionEnter/Exit when at least one side is a dynamic Rigidbody.
// Turning a collider off (disabling it, deactivating or destroying its object) ends its contacts
// quietly: neither side gets an exit callback, as in the engines our content was authored for.
// Turning it on again reports whatever is inside at the next step as a new enter.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/geometry/mesh_data.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderRecord;
struct RecordAccess;
class PhysicsWorld;
}  // namespace physics_detail

enum class ColliderShape { Sphere, Box, Capsule, Mesh };

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // in the object's local space

    template <class F>
    void Fields(F& f) {
        f("isTrigger", isTrigger);
        f("center", center);
    }

    virtual ColliderShape shape() const = 0;
    unsigned frameHooks() const override { return 0; }

    // The enabled Rigidbody on the same object, if any.
    Rigidbody* attachedRigidbody() const;
    // Taking part in the physics world now (enabled, active, alive).
    bool registered() const { return record_ != nullptr; }
    // World-space box around the shape as of the last step; empty bounds when not registered.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::PhysicsWorld;
    friend struct physics_detail::RecordAccess;
    physics_detail::ColliderRecord* record_ = nullptr;
};

}  // namespace engine
