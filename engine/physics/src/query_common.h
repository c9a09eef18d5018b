#pragma once
// What the ray, sweep and overlap queries share: which colliders a query accepts and how ties order.
#include <algorithm>
#include <cstdint>

#include "conversions.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "records.h"

namespace engine::physics_detail {

constexpr float kMaxRayLength = 1.0e5f;
constexpr float kTie = 1.0e-6f;

// Ties go to the collider registered first: equal worlds built alike give equal answers, whatever
// slots the object registry happened to reuse.
inline uint64_t OrderId(const Collider* c) {
    const ColliderRecord* r = RecordAccess::Of(*c);
    return r ? r->serial : UINT64_MAX;
}

inline const ColliderRecord* RecordOf(const btCollisionObject* o) {
    return o ? static_cast<const ColliderRecord*>(o->getUserPointer()) : nullptr;
}

// The cheap tests first: layer (as of the last step, like positions) and trigger flag, then whether
// it is still alive.
inline bool QueryAccepts(const ColliderRecord* r, uint32_t mask, QueryTriggers triggers) {
    if (!r || !r->collider) return false;
    if (((mask >> r->layer) & 1u) == 0) return false;
    if (r->trigger && triggers == QueryTriggers::Ignore) return false;
    return r->collider->alive() && r->owner->alive();
}

struct QueryFilter {
    uint32_t mask = 0;
    QueryTriggers triggers = QueryTriggers::Include;
    bool operator()(const ColliderRecord* r) const { return QueryAccepts(r, mask, triggers); }
};

// A usable ray: a non-zero direction (made unit length) and a positive reach, capped.
inline bool Direction(glm::vec3 direction, float maxDistance, btVector3& unit, float& length) {
    const float len = glm::length(direction);
    if (!(len > 0.0f) || !(maxDistance > 0.0f)) return false;
    unit = ToBt(direction / len);
    length = std::min(maxDistance, kMaxRayLength);
    return true;
}

}  // namespace engine::physics_detail
