#pragma once
// The Bullet world behind the physics components (simulation and contacts), and the per-layer box
// trees beside it that the trigger pass and the queries walk.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "layer_trees.h"
#include "overlap_test.h"
#include "pair_tracker.h"
#include "ray_shapes.h"
#include "records.h"

namespace engine::physics_detail {

// Which broadphase pairs are kept: solids of different objects, at least one a dynamic body.
// Whether their layers meet is asked each step by the near callback. Triggers never join the
// Bullet world.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

struct ContactData {
    std::array<ContactPoint, Collision::kMaxContacts> points{};  // normals towards `first`
    int count = 0;
    glm::vec3 firstVelocity{0.0f}, secondVelocity{0.0f};
};

// Scratch of one query, reused so that queries do not allocate.
struct QueryScratch {
    struct Overlapping {
        float distance2;
        uint64_t order;
        Collider* collider;
    };
    std::vector<ColliderRecord*> candidates;
    std::vector<Overlapping> overlapping;
    btAlignedObjectArray<const btDbvtNode*> rayStack;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* Active();

    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);

    void Step(float dt);
    void SyncTransforms();
    PhysicsStats stats() const;

    // Bodies (body_sync.cpp).
    glm::vec3 Velocity(const Rigidbody& rb) const;
    void SetVelocity(Rigidbody& rb, glm::vec3 v);
    glm::vec3 AngularVelocity(const Rigidbody& rb) const;
    void SetAngularVelocity(Rigidbody& rb, glm::vec3 w);
    void ApplyImpulse(Rigidbody& rb, glm::vec3 impulse, bool torque);
    bool IsSleeping(const Rigidbody& rb) const;
    void WakeUp(Rigidbody& rb);
    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(glm::vec3 g);

    // Queries (queries.cpp).
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t mask, RaycastHit& hit,
                 QueryTriggers triggers);
    int RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t mask,
                   std::vector<RaycastHit>& out, QueryTriggers triggers);
    bool SphereCast(glm::vec3 origin, glm::vec3 direction, float radius, float maxDistance, uint32_t mask,
                    RaycastHit& hit, QueryTriggers triggers);
    int Overlap(const WorldShape& shape, uint32_t mask, std::vector<Collider*>* out, QueryTriggers triggers);

    Bounds BoundsOf(const ColliderRecord& record) const;

    // Whether a pair's side still counts: its collider alive and still in that registration.
    bool Current(const PairSide& side) const;
    bool BothIn(const PairSide& a, const PairSide& b) const { return Current(a) && Current(b); }

private:
    // Structure (physics_world.cpp).
    ColliderRecord* NewColliderRecord();
    void RebuildObject(GameObject* owner);
    void ConfigureBody(BodyRecord& b);
    void AddStatic(ColliderRecord& r);
    void RemoveStatic(ColliderRecord& r);
    void RemoveBodyFromWorld(BodyRecord& b);
    void FlushDead();

    // Shapes and poses (shapes.cpp, body_sync.cpp).
    ShapeParams CurrentParams(const ColliderRecord& r, bool transformMoved) const;
    void ApplyShape(ColliderRecord& r, const ShapeParams& p);
    void PlaceCollider(ColliderRecord& r);
    bool SyncCollider(ColliderRecord& r);  // false when it must be registered anew
    void SyncBody(BodyRecord& b);
    bool WriteBack(BodyRecord& b);  // true when it moved the object
    btTransform PoseOf(const GameObject& g, const btVector3& offset) const;

    // Steps (physics_world.cpp, trigger_pass.cpp, contact_dispatch.cpp) and ray walks (ray_queries.cpp).
    void FindTriggerPairs();
    void FindContactPairs();
    void Dispatch();
    // Calls visit(const ColliderRecord&) for every collider whose box the ray crosses.
    template <class Visit>
    void WalkRay(const RayProbe& ray, uint32_t mask, bool withTriggers, Visit& visit);
    // Colliders on the masked layers whose (slack) boxes meet the given box.
    void CollectCandidates(const btVector3& aabbMin, const btVector3& aabbMax, uint32_t mask, bool withTriggers,
                           std::vector<ColliderRecord*>& out);
    void RefreshLeaf(ColliderRecord& r);
    // Brings moved static colliders' boxes up to date in Bullet's broadphase.
    void FlushStaleStatics();
    bool Accepts(const ColliderRecord* r, uint32_t mask, QueryTriggers triggers) const;

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    PairFilter filter_;
    LayerTrees solidTrees_, triggerTrees_;
    btDbvt pairWalk_;  // only its kept stack, for tree-against-tree walks
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};

    std::vector<ColliderRecord*> solids_, triggers_;
    std::vector<BodyRecord*> bodies_;
    std::vector<std::unique_ptr<ColliderRecord>> colliderStore_;
    std::vector<ColliderRecord*> freeColliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodyStore_;
    std::vector<BodyRecord*> freeBodies_;
    uint32_t nextSerial_ = 1;
    std::vector<uint8_t> currentSerials_;  // by serial: 1 while that registration lasts

    PairTracker triggerPairs_, contactPairs_;
    std::vector<PairEvent> triggerEvents_, contactEvents_;
    std::vector<ContactData> contacts_;
    std::vector<WorldShape> triggerShapes_, solidShapes_;
    std::vector<ShapeCore> triggerCores_, solidCores_;  // beside the shapes, by slot
    std::vector<Collider*> reregister_;
    std::vector<Collider*> deadColliders_;
    std::vector<Rigidbody*> deadBodies_;
    QueryScratch scratch_;
    bool dispatching_ = false;
    bool contactsMatter_ = true;   // a dynamic body is in the world
    bool staticsStale_ = false;    // static boxes in Bullet's broadphase lag behind
};

}  // namespace engine::physics_detail
