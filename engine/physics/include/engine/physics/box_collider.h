#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A box of `size` (full edge lengths) in the object's local space.
class BoxCollider final : public Collider {
public:
    glm::vec3 size{1.0f};

    template <class F>
    void Fields(F& f) {
        Collider::Fields(f);
        f("size", size);
    }
    ColliderShape shape() const override { return ColliderShape::Box; }
};

}  // namespace engine
