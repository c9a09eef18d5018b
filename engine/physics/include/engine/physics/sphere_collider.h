#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    template <class F>
    void Fields(F& f) {
        Collider::Fields(f);
        f("radius", radius);
    }
    ColliderShape shape() const override { return ColliderShape::Sphere; }
};

}  // namespace engine
