/*
 * Solves ray entry for spheres, capsules and boxes, and tells the caller when a shape needs
 * another test. RayVersusShape picks the solver from the shape's kind; the capsule solver falls
 * back on the sphere solver for its ends. The distances rely on a unit ray direction, and a start
 * inside a shape is a miss. Outputs may be overwritten even on a miss, so they count only when the
 * result is true.
 */
#include "ray_shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {
namespace {
// Entry of a ray into a sphere, from outside.
bool RaySphere(const RayProbe& ray, const btVector3& centre, btScalar radius, btScalar& t) {
    // Solves t*t + 2*b*t + c = 0. From (0, 0, -5) along +z at a unit sphere at the origin, b = -5
    // and c = 24, so disc = 1 and the entry is t = 4.
    const btVector3 m = ray.from - centre;
    const btScalar c = m.length2() - radius * radius;
    if (c <= 0) return false;  // inside
    const btScalar b = m.dot(ray.direction);
    if (b > 0) return false;  // outside and pointing away
    const btScalar disc = b * b - c;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t <= ray.maxDistance;
}

// Entry into a capsule of core a..b: the infinite cylinder clipped to the core, else an end cap.
bool RayCapsule(const RayProbe& ray, const btVector3& a, const btVector3& b, btScalar radius, btScalar& t,
                btVector3& normal) {
    const btVector3 axis = b - a;
    const btScalar axisLen2 = axis.length2();
    // A core of almost no length is a sphere, and the divisions by axisLen2 below would fail on
    // it.
    if (axisLen2 <= btScalar(1e-12)) {
        if (!RaySphere(ray, a, radius, t)) return false;
        normal = (ray.from + ray.direction * t - a).normalized();
        return true;
    }
    // Starting inside: no hit.
    {
        const btScalar s = std::clamp((ray.from - a).dot(axis) / axisLen2, btScalar(0), btScalar(1));
        if ((ray.from - (a + axis * s)).length2() <= radius * radius) return false;
    }
    // The quadratic for the infinite cylinder, multiplied through by axisLen2 to avoid dividing.
    // With a core from y = -1 to 1, radius 0.5 and a ray from (-3, 0, 0) along +x: qa = 4, qb =
    // -12, qc = 35, disc = 4, so tc = 2.5. A ray parallel to the axis makes qa zero and goes to
    // the caps.
    const btVector3 m = ray.from - a;
    const btScalar md = m.dot(axis), nd = ray.direction.dot(axis), mn = m.dot(ray.direction);
    const btScalar qa = axisLen2 - nd * nd;
    const btScalar qk = m.length2() - radius * radius;
    const btScalar qb = axisLen2 * mn - nd * md;
    const btScalar qc = axisLen2 * qk - md * md;
    bool found = false;
    if (qa > btScalar(1e-9)) {
        const btScalar disc = qb * qb - qa * qc;
        if (disc >= 0) {
            const btScalar tc = (-qb - std::sqrt(disc)) / qa;
            // Position along the core, scaled by axisLen2: 0 is end a and axisLen2 is end b.
            const btScalar along = md + tc * nd;
            if (tc >= 0 && along >= 0 && along <= axisLen2) {
                t = tc;
                const btVector3 p = ray.from + ray.direction * t;
                normal = (p - (a + axis * (along / axisLen2))).normalized();
                found = true;
            }
        }
    }
    // The caps matter only when the wall gave no entry within the core, since both end spheres lie
    // inside the infinite cylinder and cannot be entered before it.
    if (!found) {
        btScalar best = BT_LARGE_FLOAT;
        for (const btVector3* cap : {&a, &b}) {
            btScalar tc;
            if (RaySphere(ray, *cap, radius, tc) && tc < best) {
                best = tc;
                normal = (ray.from + ray.direction * tc - *cap).normalized();
                found = true;
            }
        }
        t = best;
    }
    return found && t <= ray.maxDistance;
}

// Slabs in the box's own frame.
bool RayBox(const RayProbe& ray, const btTransform& pose, const btVector3& h, btScalar& t, btVector3& normal) {
    // The transposed basis undoes the rotation. Lengths are kept, so t needs no conversion back.
    const btVector3 o = pose.invXform(ray.from);
    const btVector3 d = pose.getBasis().transpose() * ray.direction;
    btScalar tmin = 0, tmax = ray.maxDistance;
    int axis = -1;
    btScalar sign = 0;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        if (o[i] < -h[i] || o[i] > h[i]) inside = false;
        // A ray parallel to this pair of faces either misses outright or is not limited by them;
        // dividing by d would blow up.
        if (std::fabs(d[i]) < btScalar(1e-12)) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        const btScalar inv = 1 / d[i];
        btScalar t1 = (-h[i] - o[i]) * inv, t2 = (h[i] - o[i]) * inv;
        btScalar s = -1;
        // The swap means the ray enters by the positive face. With h = 1, o = 5 and d = -1, the
        // values 6 and 4 swap, giving entry at 4 and a normal of +1.
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // The axis stays -1 when no face is entered ahead of the start, and it must not index the
    // normal below.
    if (inside || axis < 0) return false;
    btVector3 local(0, 0, 0);
    local[axis] = sign;
    normal = pose.getBasis() * local;
    t = tmin;
    return true;
}

// One end of the capsule's core: side is -1 or 1 along the shape's own axis, so half height 1 on
// an unrotated y axis gives y = -1 and y = 1 around the origin.
btVector3 CoreEnd(const WorldShape& s, btScalar side) {
    return s.transform.getOrigin() + s.transform.getBasis().getColumn(s.axis) * (s.halfHeight * side);
}
}  // namespace

bool RayVersusShape(const RayProbe& ray, const WorldShape& shape, btScalar& distance, btVector3& normal, bool& handled) {
    handled = true;
    switch (shape.kind) {
        case ColliderShape::Sphere:
            if (!RaySphere(ray, shape.transform.getOrigin(), shape.radius, distance)) return false;
            normal = (ray.from + ray.direction * distance - shape.transform.getOrigin()).normalized();
            return true;
        case ColliderShape::Capsule:
            return RayCapsule(ray, CoreEnd(shape, -1), CoreEnd(shape, 1), shape.radius, distance, normal);
        case ColliderShape::Box: return RayBox(ray, shape.transform, shape.halfExtents, distance, normal);
        case ColliderShape::Mesh: break;
    }
    handled = false;
    return false;
}

}  // namespace engine::physics_detail
