/*
 * Puts a collider into the active physics world when it is enabled and takes it out when disabled;
 * without a world, both do nothing.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "physics_world.h"

namespace engine {

void Collider::OnEnable() {
    if (auto* w = physics_detail::PhysicsWorld::Active()) w->Add(this);
}

void Collider::OnDisable() {
    if (auto* w = physics_detail::PhysicsWorld::Active()) w->Remove(this);
}

// Looks on the collider's own object only; a disabled body counts as none.
Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* rb = gameObject() ? gameObject()->GetComponent<Rigidbody>() : nullptr;
    return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

Bounds Collider::bounds() const {
    auto* w = physics_detail::PhysicsWorld::Active();
    return record_ && w ? w->BoundsOf(*record_) : Bounds{};
}

}  // namespace engine
