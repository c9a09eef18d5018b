#pragma once
// The exact test behind triggers and overlap queries: closed forms for spheres and capsules, Bullet's
// pair test for the rest.
#include "records.h"

namespace engine::physics_detail {

bool ShapesOverlap(const WorldShape& a, const WorldShape& b, btCollisionWorld& world);

// The segment a round shape is the set of points within its radius of: a capsule's axis, a
// sphere's centre twice.
struct ShapeCore {
    btVector3 a{0, 0, 0}, b{0, 0, 0};
};
ShapeCore CoreOf(const WorldShape& s);
// The same test with the cores worked out beforehand: a sensor in a fight is tested against
// dozens of bodies each step.
bool ShapesOverlap(const WorldShape& a, const ShapeCore& coreA, const WorldShape& b, const ShapeCore& coreB,
                   btCollisionWorld& world);

}  // namespace engine::physics_detail
