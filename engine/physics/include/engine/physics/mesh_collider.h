#pragma once
#include "engine/physics/collider.h"

namespace engine {

// The triangles of the MeshFilter on the same object, for static level geometry. It is never the
// shape of a Rigidbody; a trigger mesh only finds convex shapes inside it by touching triangles.
class MeshCollider final : public Collider {
public:
    template <class F>
    void Fields(F& f) {
        Collider::Fields(f);
    }
    ColliderShape shape() const override { return ColliderShape::Mesh; }
};

}  // namespace engine
