#pragma once
// What the world keeps for each registered collider and body.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>

#include "engine/core/handle.h"
#include "engine/geometry/mesh_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {

struct BodyRecord;

// The authored description of a shape, compared each step to notice run-time changes.
struct ShapeParams {
    ColliderShape kind = ColliderShape::Sphere;
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};  // box size, or (radius, height, direction) for spheres and capsules
    glm::vec3 scale{1.0f};
    const MeshData* mesh = nullptr;
    uint64_t meshVersion = 0;
    bool operator==(const ShapeParams&) const = default;
};

// The shape as the exact tests see it, scaled, in world space.
struct WorldShape {
    ColliderShape kind = ColliderShape::Sphere;
    btTransform transform = btTransform::getIdentity();
    float radius = 0.0f;
    float halfHeight = 0.0f;  // capsule: half the length of the core segment
    int axis = 1;
    btVector3 halfExtents{0, 0, 0};
    const btCollisionObject* object = nullptr;  // for the general test
};

struct ColliderRecord {
    Collider* collider = nullptr;
    Handle<Collider> handle;
    GameObject* owner = nullptr;
    uint32_t serial = 0;  // registration order; also the pair key half
    bool trigger = false;
    bool inWorld = false;  // the static object is in the Bullet world
    int layer = 0;
    uint64_t transformVersion = 0;
    ShapeParams params;

    // Scaled dimensions and the offset of the shape from the object's pose.
    float radius = 0.0f, halfHeight = 0.0f;
    int axis = 1;
    btVector3 halfExtents{0, 0, 0};
    btVector3 offset{0, 0, 0};

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionShape> meshBase;  // the unscaled triangle tree under a scaled mesh
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::shared_ptr<const MeshData> meshData;

    // Solid colliders without a body, and every trigger: an object of our own. A trigger's object
    // never joins the Bullet world; it sits in the trigger tree for queries.
    std::unique_ptr<btCollisionObject> object;
    BodyRecord* body = nullptr;  // set when this collider is the shape of that body
    // Its leaf in the world's layer trees (solids and triggers apart), and that tree's layer.
    btDbvtNode* leaf = nullptr;
    int leafLayer = -1;
    size_t slot = 0;  // its place in the world's list of triggers or solids during the trigger pass
    bool hearsStays = false;  // a component of its object asks for OnTriggerStay, as of this pass
    btVector3 aabbMin{0, 0, 0}, aabbMax{0, 0, 0};  // exact, as of the last placement

    const btCollisionObject* bulletObject() const;
    WorldShape worldShape() const;
};

// The world's record behind a collider, for the parts of the module that are not the world.
struct RecordAccess {
    static const ColliderRecord* Of(const Collider& c) { return c.record_; }
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    GameObject* owner = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btEmptyShape> empty;
    ColliderRecord* shapeOwner = nullptr;
    btVector3 offset{0, 0, 0};
    bool inWorld = false;
    uint64_t transformVersion = 0;
    // As the step began: what a collision reports as the speed of impact, before the solver stopped it.
    btVector3 velocityBeforeStep{0, 0, 0};
    // What the body was built with, to notice changes of the component's fields.
    float mass = -1.0f, drag = -1.0f, angularDrag = -1.0f;
    bool useGravity = true, kinematic = false;
    int constraints = -1;
};

}  // namespace engine::physics_detail
