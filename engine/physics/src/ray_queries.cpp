// Ray casts. Candidates come from walking the layer trees of the mask along the ray; spheres, capsules and boxes are answered in closed form, meshes by Bullet's triangle test.
// Nothing is allocated: the walks use kept stacks and the hits go straight to the caller.
#include <cmath>

#include "physics_world.h"
#include "query_common.h"
#include "ray_shapes.h"

namespace engine::physics_detail {
namespace {
// Adapts the tree walk to a plain callable. It holds only a pointer to the visitor, which must
// outlive the walk, and it works out the inverse direction once for all the box tests.
template <class Visit>
struct RayWalker final : btDbvt::ICollide {
    Visit* visit;
    btVector3 directionInverse;
    unsigned signs[3];
    RayWalker(Visit* v, const btVector3& direction) : visit(v) {
        // A zero component gets a huge inverse instead of a division by zero, which could put NaN
        // into the box tests. Direction (0, 0, -1) gives a large positive x and y, z = -1, and
        // signs 0, 0, 1.
        directionInverse.setValue(direction.x() == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction.x(),
                                  direction.y() == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction.y(),
                                  direction.z() == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction.z());
        signs[0] = directionInverse.x() < 0;
        signs[1] = directionInverse.y() < 0;
        signs[2] = directionInverse.z() < 0;
    }
    // Relies on each leaf of the walked trees carrying its ColliderRecord as data.
    void Process(const btDbvtNode* leaf) override { (*visit)(*static_cast<const ColliderRecord*>(leaf->data)); }
};

// One collider against the ray: distance and outward normal of the first crossing.
bool RayVersusRecord(const RayProbe& ray, const ColliderRecord& r, btScalar& distance, btVector3& normal) {
    const WorldShape shape = r.worldShape();
    bool handled = false;
    if (RayVersusShape(ray, shape, distance, normal, handled)) return true;
    // A closed-form miss is final, including a ray that starts inside the shape. Only shapes left
    // unhandled go on to Bullet's test.
    if (handled) return false;
    // Bullet wants end points and answers with a fraction between them, so the result is scaled
    // back below: 0.2 of a 50 unit ray is 10.
    const btVector3 to = ray.from + ray.direction * ray.maxDistance;
    btCollisionWorld::ClosestRayResultCallback nearest(ray.from, to);
    const btCollisionObject* object = r.bulletObject();
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), ray.from),
                                    btTransform(btQuaternion::getIdentity(), to), const_cast<btCollisionObject*>(object),
                                    object->getCollisionShape(), object->getWorldTransform(), nearest);
    if (!nearest.hasHit()) return false;
    distance = nearest.m_closestHitFraction * ray.maxDistance;
    normal = nearest.m_hitNormalWorld.normalized();
    if (normal.dot(ray.direction) > 0) normal = -normal;  // a triangle seen from behind
    return true;
}

// Needs the probe's direction at unit length, so that the distance can scale it directly: from (0,
// 2, 0) straight down by 2 gives the origin.
RaycastHit MakeHit(const RayProbe& ray, const ColliderRecord& r, btScalar distance, const btVector3& normal) {
    RaycastHit hit;
    hit.collider = r.collider;
    hit.distance = static_cast<float>(distance);
    hit.point = ToGlm(ray.from + ray.direction * distance);
    hit.normal = ToGlm(normal);
    return hit;
}
}  // namespace

// Hands the visitor the records whose leaves the ray reaches; the exact test and the filter are
// the visitor's work. Both walks share one scratch stack, so they run one after the other and a
// visitor must not start another walk. A hit does not shorten the ray for the leaves still to
// come.
template <class Visit>
void PhysicsWorld::WalkRay(const RayProbe& ray, uint32_t mask, bool withTriggers, Visit& visit) {
    const btVector3 to = ray.from + ray.direction * ray.maxDistance;
    RayWalker<Visit> walker(&visit, ray.direction);
    solidTrees_.CollideRay(mask, ray.from, to, walker.directionInverse, walker.signs, ray.maxDistance, scratch_.rayStack,
                           walker);
    if (withTriggers)
        triggerTrees_.CollideRay(mask, ray.from, to, walker.directionInverse, walker.signs, ray.maxDistance,
                                 scratch_.rayStack, walker);
}

// Keeps the best record while walking and builds the hit once at the end, so the caller's hit is
// untouched when nothing is found.
bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t mask, RaycastHit& hit,
                           QueryTriggers triggers) {
    btVector3 unit;
    float length;
    if (!Direction(direction, maxDistance, unit, length)) return false;
    RayProbe ray{ToBt(origin), unit, length};
    const QueryFilter accept{mask, triggers};
    const ColliderRecord* best = nullptr;
    btScalar bestDistance = 0;
    btVector3 bestNormal(0, 1, 0);
    auto visit = [&](const ColliderRecord& r) {
        // The filter runs before the exact test, which may have to go through a mesh.
        if (!accept(&r)) return;
        btScalar d;
        btVector3 n;
        if (!RayVersusRecord(ray, r, d, n)) return;
        // Here kTie is a distance, unlike in the sphere sweep. Two colliders both at distance 2
        // with serials 8 and 3 give serial 3, whichever is visited first.
        const bool nearer = !best || d < bestDistance - kTie;
        const bool tie = best && !nearer && d <= bestDistance + kTie && r.serial < best->serial;
        if (!nearer && !tie) return;
        best = &r;
        bestDistance = d;
        bestNormal = n;
    };
    WalkRay(ray, mask, triggers == QueryTriggers::Include, visit);
    if (!best) return false;
    hit = MakeHit(ray, *best, bestDistance, bestNormal);
    return true;
}

int PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t mask,
                             std::vector<RaycastHit>& out, QueryTriggers triggers) {
    // Cleared before the ray is checked, so an unusable ray leaves an empty list and not the hits
    // of an earlier call.
    out.clear();
    btVector3 unit;
    float length;
    if (!Direction(direction, maxDistance, unit, length)) return 0;
    RayProbe ray{ToBt(origin), unit, length};
    const QueryFilter accept{mask, triggers};
    auto visit = [&](const ColliderRecord& r) {
        if (!accept(&r)) return;
        btScalar d;
        btVector3 n;
        // Each visited record adds at most one hit, its first crossing; a mesh does not report
        // every triangle the ray passes.
        if (RayVersusRecord(ray, r, d, n)) out.push_back(MakeHit(ray, r, d, n));
    };
    WalkRay(ray, mask, triggers == QueryTriggers::Include, visit);
    // The walk gives no order by distance, so the list is sorted afterwards. Distances 3, 1, 3
    // with serials 2, 9, 1 come out as serials 9, 1, 2.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return OrderId(a.collider) < OrderId(b.collider);
    });
    return static_cast<int>(out.size());
}

}  // namespace engine::physics_detail
