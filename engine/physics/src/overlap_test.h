#pragma once
// The exact test behind triggers and overlap queries: closed forms for spheres and capsules, Bullet's
// pair test for the rest.
#include "records.h"

namespace engine::physics_detail {

bool ShapesOverlap(const WorldShape& a, const WorldShape& b, btCollisionWorld& world);

}  // namespace engine::physics_detail
