// Rays, sweeps and overlaps. Solids are found through Bullet's broadphase, triggers through the
// trigger tree; both end in the same ordering so that results do not depend on which tree held what.
#include <algorithm>
#include <cmath>

#include "conversions.h"
#include "engine/core/game_object.h"
#include "overlap_test.h"
#include "physics_world.h"

namespace engine::physics_detail {
namespace {
constexpr float kMaxRayLength = 1.0e5f;
constexpr float kTie = 1.0e-6f;

uint64_t OrderId(const Collider* c) {
    return (static_cast<uint64_t>(c->gameObject()->id().index) << 32) | c->id().index;
}

const ColliderRecord* RecordOf(const btCollisionObject* o) {
    return o ? static_cast<const ColliderRecord*>(o->getUserPointer()) : nullptr;
}

bool QueryAccepts(const ColliderRecord* r, uint32_t mask, QueryTriggers triggers) {
    if (!r || !r->collider || !r->collider->alive() || !r->owner->alive()) return false;
    if (r->trigger && triggers == QueryTriggers::Ignore) return false;
    return ((mask >> r->owner->layer()) & 1u) != 0;
}

struct QueryFilter {
    uint32_t mask = 0;
    QueryTriggers triggers = QueryTriggers::Include;
    bool operator()(const ColliderRecord* r) const { return QueryAccepts(r, mask, triggers); }
};

// Keeps the nearest hit; equal distances go to the lower object id.
struct NearestRay final : btCollisionWorld::RayResultCallback {
    QueryFilter accept;
    const ColliderRecord* best = nullptr;
    btScalar bestFraction = 2;
    btVector3 normal{0, 1, 0};

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accept(RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const ColliderRecord* rec = RecordOf(r.m_collisionObject);
        if (!rec) return m_closestHitFraction;
        const bool nearer = r.m_hitFraction < bestFraction - kTie;
        const bool tie = !nearer && r.m_hitFraction <= bestFraction + kTie && best &&
                         OrderId(rec->collider) < OrderId(best->collider);
        if (nearer || tie || !best) {
            best = rec;
            bestFraction = r.m_hitFraction;
            normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            m_collisionObject = r.m_collisionObject;
        }
        m_closestHitFraction = std::min<btScalar>(1, bestFraction + kTie);
        return m_closestHitFraction;
    }
};

struct AllRay final : btCollisionWorld::RayResultCallback {
    QueryFilter accept;
    std::vector<RaycastHit>* out;
    btVector3 from, to;
    float length = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accept(RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const ColliderRecord* rec = RecordOf(r.m_collisionObject);
        if (!rec) return m_closestHitFraction;
        RaycastHit hit;
        hit.collider = rec->collider;
        hit.distance = r.m_hitFraction * length;
        hit.point = ToGlm(from.lerp(to, r.m_hitFraction));
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit.normal = ToGlm(n.normalized());
        out->push_back(hit);
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep going
    }
};

struct NearestSweep final : btCollisionWorld::ConvexResultCallback {
    QueryFilter accept;
    const ColliderRecord* best = nullptr;
    btScalar bestFraction = 2;
    btVector3 normal{0, 1, 0}, point{0, 0, 0};

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accept(RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const ColliderRecord* rec = RecordOf(r.m_hitCollisionObject);
        if (!rec) return m_closestHitFraction;
        const bool nearer = r.m_hitFraction < bestFraction - kTie;
        const bool tie = !nearer && r.m_hitFraction <= bestFraction + kTie && best &&
                         OrderId(rec->collider) < OrderId(best->collider);
        if (nearer || tie || !best) {
            best = rec;
            bestFraction = r.m_hitFraction;
            normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            point = r.m_hitPointLocal;
        }
        m_closestHitFraction = std::min<btScalar>(1, bestFraction + kTie);
        return m_closestHitFraction;
    }
};

// Walks the trigger tree along a ray without allocating (the stack is kept between queries).
template <class Visit>
void RayThroughTree(const btDbvt& tree, const btVector3& from, const btVector3& to,
                    btAlignedObjectArray<const btDbvtNode*>& stack, Visit visit) {
    if (!tree.m_root) return;
    struct Policy final : btDbvt::ICollide {
        Visit* visit;
        void Process(const btDbvtNode* leaf) override { (*visit)(static_cast<ColliderRecord*>(leaf->data)); }
    } policy;
    policy.visit = &visit;
    btVector3 dir = to - from;
    const btScalar length = dir.length();
    if (length <= 0) return;
    dir /= length;
    const btVector3 inv(dir.x() == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir.x(),
                        dir.y() == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir.y(),
                        dir.z() == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir.z());
    unsigned signs[3] = {inv.x() < 0, inv.y() < 0, inv.z() < 0};
    tree.rayTestInternal(tree.m_root, from, to, inv, signs, length, btVector3(0, 0, 0), btVector3(0, 0, 0), stack,
                         policy);
}

bool Direction(glm::vec3 direction, float maxDistance, btVector3& unit, float& length) {
    const float len = glm::length(direction);
    if (!(len > 0.0f) || !(maxDistance > 0.0f)) return false;
    unit = ToBt(direction / len);
    length = std::min(maxDistance, kMaxRayLength);
    return true;
}
}  // namespace

bool PhysicsWorld::Accepts(const ColliderRecord* r, uint32_t mask, QueryTriggers triggers) const {
    return QueryAccepts(r, mask, triggers);
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t mask, RaycastHit& hit,
                           QueryTriggers triggers) {
    btVector3 unit;
    float length;
    if (!Direction(direction, maxDistance, unit, length)) return false;
    const btVector3 from = ToBt(origin), to = from + unit * length;
    NearestRay cb;
    cb.accept = QueryFilter{mask, triggers};
    world_.rayTest(from, to, cb);
    if (triggers == QueryTriggers::Include) {
        const btTransform fromXf(btQuaternion::getIdentity(), from), toXf(btQuaternion::getIdentity(), to);
        RayThroughTree(triggerTree_, from, to, scratch_.rayStack, [&](ColliderRecord* r) {
            if (!Accepts(r, mask, triggers)) return;
            btCollisionWorld::rayTestSingle(fromXf, toXf, r->object.get(), r->shape.get(),
                                            r->object->getWorldTransform(), cb);
        });
    }
    if (!cb.best) return false;
    hit.collider = cb.best->collider;
    hit.distance = static_cast<float>(cb.bestFraction) * length;
    hit.point = ToGlm(from + unit * hit.distance);
    hit.normal = ToGlm(cb.normal.normalized());
    return true;
}

int PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t mask,
                             std::vector<RaycastHit>& out, QueryTriggers triggers) {
    out.clear();
    btVector3 unit;
    float length;
    if (!Direction(direction, maxDistance, unit, length)) return 0;
    AllRay cb;
    cb.accept = QueryFilter{mask, triggers};
    cb.out = &out;
    cb.from = ToBt(origin);
    cb.to = cb.from + unit * length;
    cb.length = length;
    world_.rayTest(cb.from, cb.to, cb);
    if (triggers == QueryTriggers::Include) {
        const btTransform fromXf(btQuaternion::getIdentity(), cb.from), toXf(btQuaternion::getIdentity(), cb.to);
        RayThroughTree(triggerTree_, cb.from, cb.to, scratch_.rayStack, [&](ColliderRecord* r) {
            if (!Accepts(r, mask, triggers)) return;
            btCollisionWorld::rayTestSingle(fromXf, toXf, r->object.get(), r->shape.get(),
                                            r->object->getWorldTransform(), cb);
        });
    }
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return OrderId(a.collider) < OrderId(b.collider);
    });
    // A mesh is crossed once per triangle: keep each collider's first crossing.
    size_t kept = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        bool seen = false;
        for (size_t j = 0; j < kept && !seen; ++j) seen = out[j].collider == out[i].collider;
        if (!seen) out[kept++] = out[i];
    }
    out.resize(kept);
    return static_cast<int>(out.size());
}

bool PhysicsWorld::SphereCast(glm::vec3 origin, glm::vec3 direction, float radius, float maxDistance, uint32_t mask,
                              RaycastHit& hit, QueryTriggers triggers) {
    btVector3 unit;
    float length;
    if (!Direction(direction, maxDistance, unit, length) || !(radius > 0.0f)) return false;
    const btVector3 from = ToBt(origin), to = from + unit * length;
    const btTransform fromXf(btQuaternion::getIdentity(), from), toXf(btQuaternion::getIdentity(), to);
    btSphereShape sphere(radius);
    NearestSweep cb;
    cb.accept = QueryFilter{mask, triggers};
    world_.convexSweepTest(&sphere, fromXf, toXf, cb);
    if (triggers == QueryTriggers::Include && triggerTree_.m_root) {
        const btVector3 pad(radius, radius, radius);
        btVector3 lo = from, hi = from;
        lo.setMin(to);
        hi.setMax(to);
        CollectCandidates(lo - pad, hi + pad, true, scratch_.candidates);
        for (ColliderRecord* r : scratch_.candidates) {
            if (!r->trigger || !Accepts(r, mask, triggers)) continue;
            btCollisionWorld::objectQuerySingle(&sphere, fromXf, toXf, r->object.get(), r->shape.get(),
                                                r->object->getWorldTransform(), cb, 0);
        }
    }
    if (!cb.best) return false;
    hit.collider = cb.best->collider;
    hit.distance = static_cast<float>(cb.bestFraction) * length;
    hit.point = ToGlm(cb.point);
    hit.normal = ToGlm(cb.normal.normalized());
    return true;
}

int PhysicsWorld::Overlap(const WorldShape& shape, uint32_t mask, std::vector<Collider*>* out, QueryTriggers triggers) {
    if (out) out->clear();
    btVector3 lo, hi;
    shape.object->getCollisionShape()->getAabb(shape.transform, lo, hi);
    CollectCandidates(lo, hi, triggers == QueryTriggers::Include, scratch_.candidates);
    struct Found {
        float distance2;
        uint64_t order;
        Collider* collider;
    };
    static std::vector<Found> found;  // main thread only; kept warm
    found.clear();
    const btVector3 centre = shape.transform.getOrigin();
    for (ColliderRecord* r : scratch_.candidates) {
        if (!Accepts(r, mask, triggers)) continue;
        const WorldShape other = r->worldShape();
        if (!ShapesOverlap(shape, other, world_)) continue;
        found.push_back({static_cast<float>((other.transform.getOrigin() - centre).length2()), OrderId(r->collider),
                         r->collider});
        if (!out) return 1;
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.distance2 != b.distance2 ? a.distance2 < b.distance2 : a.order < b.order;
    });
    for (const Found& f : found) out->push_back(f.collider);
    return static_cast<int>(found.size());
}

}  // namespace engine::physics_detail
