#pragma once
// Closed-form ray tests for the round and box shapes, which Bullet would answer with a general
// convex cast. A ray that starts inside a shape does not hit it (there is no surface to report).
#include "records.h"

namespace engine::physics_detail {

struct RayProbe {
    btVector3 from;
    btVector3 direction;  // unit length
    btScalar maxDistance;
};

// True with the distance along the ray and the outward normal when the ray meets the shape within
// maxDistance. Shapes without a closed form (meshes) return false with `handled` cleared.
bool RayVersusShape(const RayProbe& ray, const WorldShape& shape, btScalar& distance, btVector3& normal, bool& handled);

}  // namespace engine::physics_detail
