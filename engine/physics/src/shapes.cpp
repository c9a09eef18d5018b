// Bullet shapes from collider fields, scaled by the object's transform.
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <algorithm>
#include <cmath>

#include "conversions.h"
#include "engine/core/game_object.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "physics_world.h"

namespace engine::physics_detail {
namespace {
// Floor for radii and box half extents, so that a collider with zero size or zero scale still
// gives Bullet a shape with some volume.
constexpr float kMinSize = 1e-4f;

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// coreLength is the distance between the centres of the two caps, which is what Bullet's capsule
// constructors take, not the full height. An axis other than 0 or 2 gives the y capsule.
std::unique_ptr<btCollisionShape> MakeCapsule(int axis, float radius, float coreLength) {
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, coreLength);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, coreLength);
        default: return std::make_unique<btCapsuleShape>(radius, coreLength);
    }
}
}  // namespace

const btCollisionObject* ColliderRecord::bulletObject() const {
    if (body) return body->body.get();
    return object.get();
}

// Copies the dimensions ApplyShape last stored. It sets just the ones its kind needs, so the
// others may be left from an earlier kind: read them by `kind`.
WorldShape ColliderRecord::worldShape() const {
    WorldShape s;
    s.kind = params.kind;
    s.object = bulletObject();
    s.transform = s.object->getWorldTransform();
    s.radius = radius;
    s.halfHeight = halfHeight;
    s.axis = axis;
    s.halfExtents = halfExtents;
    return s;
}

// Gathers what the shape depends on, for comparison with the params last applied. With
// transformMoved false the stored scale is reused, so the caller vouches that it still holds.
ShapeParams PhysicsWorld::CurrentParams(const ColliderRecord& r, bool transformMoved) const {
    ShapeParams p;
    const Collider& c = *r.collider;
    p.kind = c.shape();
    p.center = c.center;
    p.scale = transformMoved ? r.owner->transform().lossyScale() : r.params.scale;
    switch (p.kind) {
        case ColliderShape::Sphere: p.size = {static_cast<const SphereCollider&>(c).radius, 0, 0}; break;
        case ColliderShape::Box: p.size = static_cast<const BoxCollider&>(c).size; break;
        case ColliderShape::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            // The axis travels as a float in z. The clamp matters because ApplyShape indexes the
            // scale with it: a direction of 5 becomes 2, the z axis.
            p.size = {cap.radius, cap.height, static_cast<float>(std::clamp(cap.direction, 0, 2))};
            break;
        }
        case ColliderShape::Mesh:
            if (const auto* filter = r.owner->GetComponent<MeshFilter>()) {
                p.mesh = filter->data().get();
                p.meshVersion = filter->version();
            }
            break;
    }
    return p;
}

// Builds the shape for p and records p as applied. It also sets r.offset, so a collider has to be
// placed after this call, not before.
void PhysicsWorld::ApplyShape(ColliderRecord& r, const ShapeParams& p) {
    const ShapeParams before = r.params;
    btCollisionShape* const previous = r.shape.get();
    r.params = p;
    const glm::vec3 s = p.scale;
    // Scaled here but not rotated; PoseOf turns it with the object. A center of (0, 1, 0) under
    // scale (1, 2, 1) gives (0, 2, 0).
    r.offset = ToBt(p.center * s);
    // Replaced pieces are parked in these locals until the function returns, because the collision
    // object still points at the old shape while the new one is built.
    std::unique_ptr<btCollisionShape> oldShape, oldBase;
    std::unique_ptr<btTriangleIndexVertexArray> oldArray;
    std::shared_ptr<const MeshData> oldData;

    switch (p.kind) {
        case ColliderShape::Sphere: {
            // A Bullet sphere cannot be stretched, so the largest axis scale counts: radius 0.5
            // under scale (1, -3, 2) gives 1.5.
            r.radius = std::max(kMinSize, std::fabs(p.size.x) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}));
            // Resizing in place keeps the shape's address, so the hand-over after the switch is
            // skipped and the cached pairs stay.
            if (r.shape && r.shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
                static_cast<btSphereShape*>(r.shape.get())->setUnscaledRadius(r.radius);
            } else {
                oldShape = std::move(r.shape);
                r.shape = std::make_unique<btSphereShape>(r.radius);
            }
            break;
        }
        case ColliderShape::Box: {
            const glm::vec3 h = glm::max(glm::abs(p.size * s) * 0.5f, glm::vec3(kMinSize));
            r.halfExtents = ToBt(h);
            oldShape = std::move(r.shape);
            auto box = std::make_unique<btBoxShape>(r.halfExtents);
            // The margin lies inside the box and setMargin keeps the outer size. Thin boxes need a
            // smaller one: a least half extent of 0.08 gives 0.02, and from 0.16 up it stays 0.04.
            box->setMargin(std::min(0.04f, std::min({h.x, h.y, h.z}) * 0.25f));
            r.shape = std::move(box);
            break;
        }
        case ColliderShape::Capsule: {
            r.axis = static_cast<int>(p.size.z);
            // The two axes across the capsule; for y (1) they are 2 and 0. The larger of their
            // scales widens the radius, while the scale along the axis stretches the height.
            const int a1 = (r.axis + 1) % 3, a2 = (r.axis + 2) % 3;
            r.radius = std::max(kMinSize, std::fabs(p.size.x) * MaxAbs(s[a1], s[a2]));
            const float length = std::fabs(p.size.y * s[r.axis]);
            // The collider's height includes the caps: height 2 with radius 0.5 leaves a half
            // height of 0.5. A height below twice the radius gives 0, which leaves a ball.
            r.halfHeight = std::max(0.0f, length * 0.5f - r.radius);
            oldShape = std::move(r.shape);
            r.shape = MakeCapsule(r.axis, r.radius, r.halfHeight * 2.0f);
            break;
        }
        case ColliderShape::Mesh: {
            oldShape = std::move(r.shape);
            // Building the triangle tree is the costly part, so a change of scale or center alone
            // keeps the base and renews just the scaled wrapper below.
            const bool newMesh = !r.meshBase || before.mesh != p.mesh || before.meshVersion != p.meshVersion ||
                                 before.kind != ColliderShape::Mesh;
            if (newMesh) {
                oldBase = std::move(r.meshBase);
                oldArray = std::move(r.meshArray);
                oldData = std::move(r.meshData);
                const auto* filter = r.owner->GetComponent<MeshFilter>();
                // The record shares ownership of the data because Bullet's vertex array only
                // points into its indices and positions; it must live as long as meshArray and
                // meshBase.
                r.meshData = filter ? filter->data() : nullptr;
                if (r.meshData && !r.meshData->empty()) {
                    const MeshData& m = *r.meshData;
                    btIndexedMesh part;
                    part.m_numTriangles = static_cast<int>(m.triangleCount());
                    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m.indices.data());
                    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
                    part.m_numVertices = static_cast<int>(m.positions.size());
                    part.m_vertexBase = reinterpret_cast<const unsigned char*>(m.positions.data());
                    part.m_vertexStride = sizeof(glm::vec3);
                    part.m_indexType = PHY_INTEGER;
                    part.m_vertexType = PHY_FLOAT;
                    r.meshArray = std::make_unique<btTriangleIndexVertexArray>();
                    r.meshArray->addIndexedMesh(part, PHY_INTEGER);
                    r.meshBase = std::make_unique<btBvhTriangleMeshShape>(r.meshArray.get(), true);
                }
            }
            if (r.meshBase) {
                // The wrapper refers to the base without owning it, so meshBase must outlive every
                // shape made here.
                r.shape = std::make_unique<btScaledBvhTriangleMeshShape>(
                    static_cast<btBvhTriangleMeshShape*>(r.meshBase.get()), ToBt(s));
            } else {
                // A missing or empty mesh still gets a shape, as RefreshLeaf and BoundsOf use
                // r.shape without a null check.
                r.shape = std::make_unique<btEmptyShape>();
            }
            break;
        }
    }
    // Whatever used the old shape must let go of it before it is freed.
    if (r.object && r.shape.get() != previous) {
        // Cached pairs hold collision algorithms picked for the old shape; cleaning drops them so
        // that new ones are made. The test is needed because an object outside the world has no
        // broadphase proxy.
        if (r.inWorld) broadphase_.getOverlappingPairCache()->cleanProxyFromPairs(r.object->getBroadphaseHandle(), &dispatcher_);
        r.object->setCollisionShape(r.shape.get());
    }
    // Stands outside the pointer test since a sphere resized in place, or a new offset, concerns
    // the body too.
    if (r.body) ConfigureBody(*r.body);
}

// The offset is applied in the object's own axes: at (10, 0, 0), turned 90 degrees about y, an
// offset of (1, 0, 0) lands at (10, 0, -1). Scale is left out, being part of the shape already.
btTransform PhysicsWorld::PoseOf(const GameObject& g, const btVector3& offset) const {
    const Transform& t = g.transform();
    btTransform pose(ToBt(t.rotation()), ToBt(t.position()));
    return pose * btTransform(btQuaternion::getIdentity(), offset);
}

void PhysicsWorld::PlaceCollider(ColliderRecord& r) {
    if (!r.body) {  // otherwise the body carries it
        r.object->setWorldTransform(PoseOf(*r.owner, r.offset));
        if (r.inWorld) {
            if (contactsMatter_) world_.updateSingleAabb(r.object.get());
            else staticsStale_ = true;
        }
    }
    RefreshLeaf(r);
}

// Takes the box from the current world transform and files it under r.trigger and r.layer, so both
// must be up to date before the call.
void PhysicsWorld::RefreshLeaf(ColliderRecord& r) {
    r.shape->getAabb(r.bulletObject()->getWorldTransform(), r.aabbMin, r.aabbMax);
    (r.trigger ? triggerTrees_ : solidTrees_).Update(r, r.layer, r.aabbMin, r.aabbMax);
}

// Returns false, with the record untouched, when the trigger flag no longer matches; the caller
// has to deal with that. Otherwise it reshapes first and places second, since placing uses the new
// shape and offset.
bool PhysicsWorld::SyncCollider(ColliderRecord& r) {
    if (r.collider->isTrigger != r.trigger) return false;
    const Transform& t = r.owner->transform();
    const bool moved = t.worldVersion() != r.transformVersion;
    const ShapeParams p = CurrentParams(r, moved);
    const bool reshaped = !(p == r.params);
    if (reshaped) ApplyShape(r, p);
    const int layer = r.owner->layer();
    const bool relayered = layer != r.layer;
    r.layer = layer;  // the near callback, the trigger pass and the layer trees read it
    if (moved || reshaped || relayered) {
        r.transformVersion = t.worldVersion();
        PlaceCollider(r);
    } else if (r.body) {
        RefreshLeaf(r);  // moved by the simulation
    }
    return true;
}

// Computed afresh, because r.aabbMin and r.aabbMax date from the last RefreshLeaf.
Bounds PhysicsWorld::BoundsOf(const ColliderRecord& r) const {
    btVector3 lo, hi;
    r.shape->getAabb(r.bulletObject()->getWorldTransform(), lo, hi);
    return Bounds{ToGlm(lo), ToGlm(hi)};
}

}  // namespace engine::physics_detail
