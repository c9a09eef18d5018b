// Sphere sweeps and overlaps. Solids are found through Bullet's broadphase, triggers through the
// trigger tree; both end in the same ordering so that results do not depend on which tree held what.
#include <algorithm>
#include <cmath>

#include "conversions.h"
#include "engine/core/game_object.h"
#include "overlap_test.h"
#include "physics_world.h"
#include "query_common.h"

namespace engine::physics_detail {
namespace {
// One callback object lives through a whole SphereCast, so solids from the broadphase and triggers
// tested one by one compete for the same best hit. The starting fraction of 2 lies beyond the end
// of a sweep, which is 1, so the first recorded hit counts as nearer.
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
        // An object without a record cannot be reported, so it leaves the search bound as it was.
        if (!rec) return m_closestHitFraction;
        // The tolerance is a fraction of the sweep, not a distance. With the best at 0.5, a hit at
        // 0.4 replaces it, while one at 0.5 exactly does so only if its collider was registered
        // earlier.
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
        // The bound stays a little behind the best hit, because Bullet drops hits beyond it. Set
        // to the exact best, it would lose equal hits and the answer would depend on visiting
        // order.
        m_closestHitFraction = std::min<btScalar>(1, bestFraction + kTie);
        return m_closestHitFraction;
    }
};

}  // namespace

bool PhysicsWorld::Accepts(const ColliderRecord* r, uint32_t mask, QueryTriggers triggers) const {
    return QueryAccepts(r, mask, triggers);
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
    FlushStaleStatics();  // the sweep walks Bullet's broadphase
    world_.convexSweepTest(&sphere, fromXf, toXf, cb);
    // Triggers are not in the Bullet world, so the sweep above cannot meet them. Reusing the
    // callback also keeps its bound, which prunes triggers behind the best solid.
    if (triggers == QueryTriggers::Include) {
        const btVector3 pad(radius, radius, radius);
        // Bounds of the whole swept sphere: from x = 0 to x = 10 with radius 1 they span -1 to 11
        // in x.
        btVector3 lo = from, hi = from;
        lo.setMin(to);
        hi.setMax(to);
        CollectCandidates(lo - pad, hi + pad, mask, true, scratch_.candidates);
        for (ColliderRecord* r : scratch_.candidates) {
            // Solids among the candidates were already swept. The filter has to run here because
            // objectQuerySingle does not ask needsCollision.
            if (!r->trigger || !Accepts(r, mask, triggers)) continue;
            btCollisionWorld::objectQuerySingle(&sphere, fromXf, toXf, r->object.get(), r->shape.get(),
                                                r->object->getWorldTransform(), cb, 0);
        }
    }
    if (!cb.best) return false;
    hit.collider = cb.best->collider;
    // The fraction becomes the distance travelled by the sphere's centre: 0.25 of a 40 unit sweep
    // is 10.
    hit.distance = static_cast<float>(cb.bestFraction) * length;
    hit.point = ToGlm(cb.point);
    hit.normal = ToGlm(cb.normal.normalized());
    return true;
}

// With a null list this only answers whether anything overlaps, as 1 or 0. The shape's object must
// be set beforehand, since its bounds come from there.
int PhysicsWorld::Overlap(const WorldShape& shape, uint32_t mask, std::vector<Collider*>* out, QueryTriggers triggers) {
    if (out) out->clear();
    btVector3 lo, hi;
    shape.object->getCollisionShape()->getAabb(shape.transform, lo, hi);
    CollectCandidates(lo, hi, mask, triggers == QueryTriggers::Include, scratch_.candidates);
    using Found = QueryScratch::Overlapping;
    std::vector<Found>& found = scratch_.overlapping;
    found.clear();
    const btVector3 centre = shape.transform.getOrigin();
    const ShapeCore core = CoreOf(shape);
    for (ColliderRecord* r : scratch_.candidates) {
        if (!Accepts(r, mask, triggers)) continue;
        const WorldShape other = r->worldShape();
        if (!ShapesOverlap(shape, core, other, CoreOf(other), world_)) continue;
        // Squared distance between the two origins, not between surfaces, serves as the sort key.
        found.push_back({static_cast<float>((other.transform.getOrigin() - centre).length2()), OrderId(r->collider),
                         r->collider});
        if (!out) return 1;
    }
    // Distances are compared exactly, without kTie: closeness within a tolerance is not
    // transitive, and std::sort needs a consistent order.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.distance2 != b.distance2 ? a.distance2 < b.distance2 : a.order < b.order;
    });
    for (const Found& f : found) out->push_back(f.collider);
    return static_cast<int>(found.size());
}

}  // namespace engine::physics_detail
