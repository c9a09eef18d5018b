/*
 * Decides whether two placed collider shapes touch. Pairs of spheres and capsules are reduced to a
 * point or segment plus a radius, so the squared distance between the cores is compared with the
 * squared sum of the radii. A sphere against a box is solved in the box's own space. Other pairs
 * go to Bullet's pair test, which needs a collision object on both sides. In the closed forms,
 * shapes that just touch count as overlapping.
 */
#include "overlap_test.h"

#include <algorithm>

namespace engine::physics_detail {
namespace {
using Segment = ShapeCore;

btScalar PointSegmentDistance2(const btVector3& p, const Segment& s) {
    const btVector3 d = s.b - s.a;
    const btScalar len2 = d.length2();
    // A segment whose ends coincide would divide by zero; t = 0 then measures to its single point.
    btScalar t = len2 > 0 ? (p - s.a).dot(d) / len2 : 0;
    // Clamping moves a projection beyond the segment back to the nearer end. With a = (0,0,0), b =
    // (2,0,0), p = (3,1,0), t = 6 / 4 = 1.5 becomes 1 and the result is 1 + 1 = 2.
    t = std::clamp<btScalar>(t, 0, 1);
    return (s.a + d * t - p).length2();
}

// Closest distance between two segments (Ericson, Real-Time Collision Detection 5.1.9).
btScalar SegmentSegmentDistance2(const Segment& s1, const Segment& s2) {
    const btVector3 d1 = s1.b - s1.a, d2 = s2.b - s2.a, r = s1.a - s2.a;
    const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    constexpr btScalar kEps = 1e-12f;
    btScalar s = 0, t = 0;
    if (a <= kEps && e <= kEps) return r.length2();
    if (a <= kEps) {
        t = std::clamp<btScalar>(f / e, 0, 1);
    } else {
        const btScalar c = d1.dot(r);
        if (e <= kEps) {
            s = std::clamp<btScalar>(-c / a, 0, 1);
        } else {
            const btScalar b = d1.dot(d2), denom = a * e - b * b;
            // Near-parallel segments have no single closest pair, so s starts at 0 and t is worked
            // out from it.
            s = denom > kEps ? std::clamp<btScalar>((b * f - c * e) / denom, 0, 1) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                // The best t lies off the second segment: pin it to that end and solve s again for
                // the end point.
                t = 0;
                s = std::clamp<btScalar>(-c / a, 0, 1);
            } else if (t > 1) {
                t = 1;
                s = std::clamp<btScalar>((b - c) / a, 0, 1);
            }
        }
    }
    return ((s1.a + d1 * s) - (s2.a + d2 * t)).length2();
}

bool SphereBox(const btVector3& centre, btScalar radius, const WorldShape& box) {
    // In the box's frame, clamping to the half extents gives the nearest point of the box. A
    // centre inside clamps to itself, so the distance is 0 and the test succeeds.
    const btVector3 local = box.transform.invXform(centre);
    const btVector3& h = box.halfExtents;
    const btVector3 clamped(std::clamp(local.x(), -h.x(), h.x()), std::clamp(local.y(), -h.y(), h.y()),
                            std::clamp(local.z(), -h.z(), h.z()));
    return (local - clamped).length2() <= radius * radius;
}

bool IsRound(ColliderShape k) { return k == ColliderShape::Sphere || k == ColliderShape::Capsule; }

struct AnyContact final : btCollisionWorld::ContactResultCallback {
    bool hit = false;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                             int, int) override {
        hit = true;
        return 0;
    }
};
}  // namespace

ShapeCore CoreOf(const WorldShape& s) {
    const btVector3 c = s.transform.getOrigin();
    if (s.kind != ColliderShape::Capsule) return {c, c};
    // The radius is added by the distance test, so halfHeight must reach only to the centres of
    // the caps.
    const btVector3 axis = s.transform.getBasis().getColumn(s.axis) * s.halfHeight;
    return {c - axis, c + axis};
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b, btCollisionWorld& world) {
    return ShapesOverlap(a, CoreOf(a), b, CoreOf(b), world);
}

bool ShapesOverlap(const WorldShape& a, const ShapeCore& coreA, const WorldShape& b, const ShapeCore& coreB,
                   btCollisionWorld& world) {
    if (IsRound(a.kind) && IsRound(b.kind)) {
        const btScalar r = a.radius + b.radius;
        // A sphere's core is a point: the cheaper forms for the common sensor-against-body case.
        if (a.kind == ColliderShape::Sphere && b.kind == ColliderShape::Sphere)
            return (a.transform.getOrigin() - b.transform.getOrigin()).length2() <= r * r;
        if (a.kind == ColliderShape::Sphere) return PointSegmentDistance2(a.transform.getOrigin(), coreB) <= r * r;
        if (b.kind == ColliderShape::Sphere) return PointSegmentDistance2(b.transform.getOrigin(), coreA) <= r * r;
        return SegmentSegmentDistance2(coreA, coreB) <= r * r;
    }
    if (a.kind == ColliderShape::Sphere && b.kind == ColliderShape::Box)
        return SphereBox(a.transform.getOrigin(), a.radius, b);
    if (b.kind == ColliderShape::Sphere && a.kind == ColliderShape::Box)
        return SphereBox(b.transform.getOrigin(), b.radius, a);
    // A pair that needs Bullet but lacks an object on either side counts as apart.
    if (!a.object || !b.object) return false;
    AnyContact result;
    world.contactPairTest(const_cast<btCollisionObject*>(a.object), const_cast<btCollisionObject*>(b.object), result);
    return result.hit;
}

}  // namespace engine::physics_detail
