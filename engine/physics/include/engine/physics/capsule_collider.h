#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A capsule along a local axis: `height` is the full length, end caps included.
class CapsuleCollider final : public Collider {
public:
    enum Direction : int { kAxisX = 0, kAxisY = 1, kAxisZ = 2 };
    float radius = 0.5f;
    float height = 2.0f;
    int direction = kAxisY;

    template <class F>
    void Fields(F& f) {
        Collider::Fields(f);
        f("radius", radius);
        f("height", height);
        f("direction", direction);
    }
    ColliderShape shape() const override { return ColliderShape::Capsule; }
};

}  // namespace engine
