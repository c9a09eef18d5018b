/*
 * Keeps Bullet's world in line with the engine's colliders and rigid bodies, simulates it, and
 * turns touching pairs into events. Add and Remove register components through pooled records, and
 * RebuildObject settles which solid collider shapes its object's body and which stand as static
 * objects. Step syncs transforms, simulates, writes the bodies back and syncs again if one moved.
 * It then gathers trigger and contact pairs, has the trackers compare them with the previous
 * step's, and dispatches the result.
 */
#include "physics_world.h"

#include <algorithm>

#include "conversions.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "layer_matrix.h"
#include "overlap_test.h"

namespace engine::physics_detail {
namespace {
// Gets back to the engine's record through the object's user pointer. Null means no collider
// record is attached: the pair filter rejects such a pair, while the near callback leaves it to
// Bullet's default.
const ColliderRecord* RecordOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object ? static_cast<const ColliderRecord*>(object->getUserPointer()) : nullptr;
}

// A collider without a body is static, and a kinematic body does not count either.
bool IsDynamic(const ColliderRecord& r) { return r.body && !r.body->kinematic; }

// Candidates of a box query on the layer trees.
struct TreeCollector final : btDbvt::ICollide {
    std::vector<ColliderRecord*>* out;
    explicit TreeCollector(std::vector<ColliderRecord*>* o) : out(o) {}
    // Relies on each leaf's data pointing to a ColliderRecord. Only boxes have been compared at
    // this point, not the exact shapes.
    void Process(const btDbvtNode* leaf) override { out->push_back(static_cast<ColliderRecord*>(leaf->data)); }
};
}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const ColliderRecord* a = RecordOf(proxy0);
    const ColliderRecord* b = RecordOf(proxy1);
    if (!a || !b || a->owner == b->owner) return false;
    return IsDynamic(*a) || IsDynamic(*b);
}

namespace {
// The layer matrix is asked every step rather than when a pair first overlaps, so that a change of
// layer or of the matrix takes effect at the next step even for bodies already touching.
void LayerAwareNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const ColliderRecord* a = RecordOf(pair.m_pProxy0);
    const ColliderRecord* b = RecordOf(pair.m_pProxy1);
    if (a && b && !LayersMeet(a->layer, b->layer)) {
        if (pair.m_algorithm) {  // drops its contact points with it
            // The algorithm lives in the dispatcher's memory, so it is destroyed by hand and
            // handed back there. The pointer must end up null: the default callback then builds a
            // new algorithm once the layers meet again.
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}
}  // namespace

PhysicsWorld::PhysicsWorld() {
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    dispatcher_.setNearCallback(&LayerAwareNearCallback);
    // Pairs are searched for together in the broadphase's collide pass instead of each time a box
    // is set.
    broadphase_.m_deferedcollide = true;
    // Static colliders are moved by hand and refreshed one by one.
    world_.setForceUpdateAllAabbs(false);
    world_.setGravity(ToBt(gravity_));
    // Query scratch sized for a crowded fight from the start: the densest moment of a level comes
    // late, and growing then would allocate in the middle of play.
    scratch_.candidates.reserve(256);
    scratch_.overlapping.reserve(256);
}

PhysicsWorld::~PhysicsWorld() {
    // Components point into records owned here, so every link is cut before the stores free them.
    for (ColliderRecord* r : triggers_) r->collider->record_ = nullptr;
    for (ColliderRecord* r : solids_) {
        // A solid that shapes a body is not in the world under its own object, hence the check.
        if (r->inWorld) world_.removeCollisionObject(r->object.get());
        r->collider->record_ = nullptr;
    }
    for (BodyRecord* b : bodies_) {
        if (b->inWorld) world_.removeRigidBody(b->body.get());
        b->rigidbody->record_ = nullptr;
    }
    solidTrees_.Clear();
    triggerTrees_.Clear();
}

PhysicsWorld* PhysicsWorld::Active() {
    PhysicsSystem* s = PhysicsSystem::Active();
    return s ? &s->world() : nullptr;
}

// A reused record still holds values from its last registration, so Add must set each field it
// relies on. The store holds unique_ptrs, which keeps record addresses stable as it grows.
ColliderRecord* PhysicsWorld::NewColliderRecord() {
    if (!freeColliders_.empty()) {
        ColliderRecord* r = freeColliders_.back();
        freeColliders_.pop_back();
        return r;
    }
    colliderStore_.push_back(std::make_unique<ColliderRecord>());
    return colliderStore_.back().get();
}

void PhysicsWorld::Add(Collider* c) {
    GameObject* g = c->gameObject();
    // Adding a registered collider again does nothing, which keeps one record per collider.
    if (c->record_ || !g || g->IsTemplate() || !c->alive()) return;
    ColliderRecord* r = NewColliderRecord();
    r->collider = c;
    r->handle = Handle<Collider>(c);
    r->owner = g;
    // Serials count up from 1, so a pair key built from them is not 0, the tracker's mark for a
    // free place.
    r->serial = nextSerial_++;
    // Grown by doubling: registrations are rare next to the checks.
    if (currentSerials_.size() <= r->serial) currentSerials_.resize(std::max<size_t>(2 * currentSerials_.size(), r->serial + 64), 0);
    // The resize leaves room beyond the serial: from an empty list, serial 1 gives max(0, 65) = 65
    // places, and serial 65 then gives max(130, 129) = 130.
    currentSerials_[r->serial] = 1;
    r->trigger = c->isTrigger;
    r->layer = g->layer();
    // Must be reset before RebuildObject runs: AddStatic skips a record that has a body or is
    // marked as in the world.
    r->body = nullptr;
    r->inWorld = false;
    r->transformVersion = g->transform().worldVersion();
    if (!r->object) r->object = std::make_unique<btCollisionObject>();
    r->object->setUserPointer(r);
    r->object->setCollisionFlags(r->trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE
                                            : btCollisionObject::CF_STATIC_OBJECT);
    ApplyShape(*r, CurrentParams(*r, true));
    r->object->setCollisionShape(r->shape.get());
    // RebuildObject finds colliders through record_, so this has to come before it.
    c->record_ = r;
    PlaceCollider(*r);
    if (r->trigger) {
        triggers_.push_back(r);
    } else {
        solids_.push_back(r);
        RebuildObject(g);
    }
}

void PhysicsWorld::Remove(Collider* c) {
    ColliderRecord* r = c->record_;
    if (!r) return;
    // Cleared before the rebuild below, which would otherwise choose this collider again.
    c->record_ = nullptr;
    currentSerials_[r->serial] = 0;
    (r->trigger ? triggerTrees_ : solidTrees_).Remove(*r);
    if (r->trigger) {
        std::erase(triggers_, r);
    } else {
        RemoveStatic(*r);
        std::erase(solids_, r);
        BodyRecord* b = r->body;
        r->body = nullptr;
        if (b) {
            b->shapeOwner = nullptr;
            ConfigureBody(*b);  // let go of the shape before anything else is built
        }
        // Another solid of the same object may now take over as the body's shape.
        RebuildObject(r->owner);
    }
    r->collider = nullptr;
    r->handle.Reset();
    r->owner = nullptr;
    // The record goes back to the pool with its Bullet object, which the next Add reuses.
    freeColliders_.push_back(r);
}

void PhysicsWorld::Add(Rigidbody* rb) {
    GameObject* g = rb->gameObject();
    if (rb->record_ || !g || g->IsTemplate() || !rb->alive()) return;
    BodyRecord* b;
    if (!freeBodies_.empty()) {
        b = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        bodyStore_.push_back(std::make_unique<BodyRecord>());
        b = bodyStore_.back().get();
        // The empty shape belongs to the record, so a pooled body has something to point at that
        // does not depend on a collider.
        b->empty = std::make_unique<btEmptyShape>();
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b->empty.get());
        b->body = std::make_unique<btRigidBody>(info);
    }
    b->rigidbody = rb;
    b->owner = g;
    b->shapeOwner = nullptr;
    b->inWorld = false;
    b->mass = -1.0f;
    // While a body is unregistered its velocities are held by the component: Remove saves them
    // there and this hands them back.
    b->body->setLinearVelocity(ToBt(rb->velocity_));
    b->body->setAngularVelocity(ToBt(rb->angularVelocity_));
    rb->record_ = b;
    bodies_.push_back(b);
    RebuildObject(g);
}

void PhysicsWorld::Remove(Rigidbody* rb) {
    BodyRecord* b = rb->record_;
    if (!b) return;
    rb->velocity_ = ToGlm(b->body->getLinearVelocity());
    rb->angularVelocity_ = ToGlm(b->body->getAngularVelocity());
    RemoveBodyFromWorld(*b);
    // Both directions of the link are cut. With its body null, the collider can return to the
    // world as a static object in the rebuild below.
    if (b->shapeOwner) b->shapeOwner->body = nullptr;
    b->shapeOwner = nullptr;
    b->body->setCollisionShape(b->empty.get());
    b->body->setUserPointer(nullptr);
    rb->record_ = nullptr;
    std::erase(bodies_, b);
    // Kept aside because the record is cleared before the rebuild, which comes last so that it no
    // longer finds this body.
    GameObject* g = b->owner;
    b->rigidbody = nullptr;
    b->owner = nullptr;
    freeBodies_.push_back(b);
    RebuildObject(g);
}

void PhysicsWorld::AddStatic(ColliderRecord& r) {
    // Calling this for a collider already in the world is harmless, so RebuildObject can do so on
    // each pass.
    if (r.inWorld || r.trigger || r.body) return;
    // Bullet works out the object's box as it is added, so the pose has to be right beforehand.
    PlaceCollider(r);
    // The group and mask do not decide broadphase pairs here, since Bullet's pair cache asks the
    // filter callback instead when one is set.
    world_.addCollisionObject(r.object.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
    // Asleep, so that Bullet does not refresh its box every step; we do when it moves.
    r.object->forceActivationState(ISLAND_SLEEPING);
    r.inWorld = true;
}

void PhysicsWorld::RemoveStatic(ColliderRecord& r) {
    if (!r.inWorld) return;
    world_.removeCollisionObject(r.object.get());
    r.inWorld = false;
}

void PhysicsWorld::RemoveBodyFromWorld(BodyRecord& b) {
    if (!b.inWorld) return;
    world_.removeRigidBody(b.body.get());
    b.inWorld = false;
}

// Decides which solid collider of the object shapes its body; the others stay static.
void PhysicsWorld::RebuildObject(GameObject* g) {
    if (!g) return;
    BodyRecord* body = nullptr;
    ColliderRecord* shapeOwner = nullptr;
    // The first registered body and the first registered solid that is not a mesh win, in
    // component order. A mesh therefore stays static even on an object with a body.
    for (const auto& c : g->components()) {
        if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->record_ && !body) body = rb->record_;
        if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->record_ && !col->record_->trigger && !shapeOwner &&
                                                          col->record_->params.kind != ColliderShape::Mesh)
            shapeOwner = col->record_;
    }
    if (body && body->shapeOwner != shapeOwner) {
        if (body->shapeOwner) body->shapeOwner->body = nullptr;
        body->shapeOwner = shapeOwner;
        if (shapeOwner) {
            // The collider's own object leaves the world before the body takes its shape;
            // otherwise other bodies would meet the same shape twice.
            RemoveStatic(*shapeOwner);
            shapeOwner->body = body;
        }
        ConfigureBody(*body);
    } else if (body && !body->inWorld) {
        // Reached by a new body with no suitable collider: both shape owners are null and so
        // equal, yet the body still has to be set up.
        ConfigureBody(*body);
    }
    for (const auto& c : g->components()) {
        auto* col = dynamic_cast<Collider*>(c.get());
        if (!col || !col->record_ || col->record_->trigger) continue;
        ColliderRecord& r = *col->record_;
        if (body && &r == body->shapeOwner) continue;
        // A leftover link to another body would make AddStatic skip this collider.
        if (r.body && (!body || r.body != body)) r.body = nullptr;
        AddStatic(r);
    }
}

void PhysicsWorld::FlushDead() {
    // Dead components are listed first and removed afterwards, because Remove erases from the very
    // lists walked here.
    deadColliders_.clear();
    deadBodies_.clear();
    for (ColliderRecord* r : triggers_)
        if (!r->collider->alive() || !r->owner->alive()) deadColliders_.push_back(r->collider);
    for (ColliderRecord* r : solids_)
        if (!r->collider->alive() || !r->owner->alive()) deadColliders_.push_back(r->collider);
    for (BodyRecord* b : bodies_)
        if (!b->rigidbody->alive() || !b->owner->alive()) deadBodies_.push_back(b->rigidbody);
    for (Collider* c : deadColliders_) Remove(c);
    for (Rigidbody* rb : deadBodies_) Remove(rb);
}

void PhysicsWorld::SyncTransforms() {
    // While dispatching_ is set, nothing is removed or registered anew from here.
    if (dispatching_) return;
    FlushDead();
    for (BodyRecord* b : bodies_) SyncBody(*b);
    // Bullet's broadphase only serves contacts with dynamic bodies (and sphere sweeps); while there
    // are none, static colliders moved about need not be kept up to date there.
    contactsMatter_ = false;
    for (const BodyRecord* b : bodies_) contactsMatter_ = contactsMatter_ || !b->kinematic;
    if (contactsMatter_) FlushStaleStatics();
    // Changes of kind are only noted during the loops, since Remove and Add alter solids_ and
    // triggers_.
    reregister_.clear();
    for (ColliderRecord* r : solids_)
        if (!SyncCollider(*r)) reregister_.push_back(r->collider);
    for (ColliderRecord* r : triggers_)
        if (!SyncCollider(*r)) reregister_.push_back(r->collider);
    // A collider that changed between trigger and solid starts over, quietly.
    for (Collider* c : reregister_) {
        // The new registration has a new serial, so Participating fails for the old pairs and they
        // end without an exit event.
        Remove(c);
        Add(c);
    }
}

void PhysicsWorld::FlushStaleStatics() {
    if (!staticsStale_) return;
    staticsStale_ = false;
    for (ColliderRecord* r : solids_)
        if (r->inWorld) world_.updateSingleAabb(r->object.get());
}

void PhysicsWorld::Step(float dt) {
    SyncTransforms();
    // Taken after the sync and before the solver changes it; FindContactPairs reports it as the
    // impact velocity.
    for (BodyRecord* b : bodies_) b->velocityBeforeStep = b->body->getLinearVelocity();
    // With zero substeps Bullet advances once by exactly dt, without splitting or saving up time.
    world_.stepSimulation(dt, 0);
    bool simulated = false;
    // WriteBack stands left of the || so that it runs for every body; the other way round, it
    // would be skipped after the first one that moved.
    for (BodyRecord* b : bodies_) simulated = WriteBack(*b) || simulated;
    // Only the simulation ran since the first pass: unless it moved a body (and the colliders on
    // and under its object), everything is still in place.
    if (simulated) SyncTransforms();
    FindTriggerPairs();
    FindContactPairs();
    // Diff empties the tracker's found list, so both finders must have run before it.
    triggerPairs_.Diff(triggerEvents_, true);
    contactPairs_.Diff(contactEvents_, false);
    Dispatch();
}

void PhysicsWorld::CollectCandidates(const btVector3& lo, const btVector3& hi, uint32_t mask, bool withTriggers,
                                     std::vector<ColliderRecord*>& out) {
    out.clear();
    TreeCollector collector(&out);
    solidTrees_.CollideBox(mask, lo, hi, collector);
    if (withTriggers) triggerTrees_.CollideBox(mask, lo, hi, collector);
}

void PhysicsWorld::FindContactPairs() {
    constexpr float kTouching = 0.01f;
    // Contact events carry indexes into this list, so they are good only until the next step
    // clears it.
    contacts_.clear();
    std::vector<FoundPair>& found = contactPairs_.found();
    const int manifolds = dispatcher_.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
        const auto* r0 = static_cast<const ColliderRecord*>(m->getBody0()->getUserPointer());
        const auto* r1 = static_cast<const ColliderRecord*>(m->getBody1()->getUserPointer());
        if (!r0 || !r1 || r0->trigger || r1->trigger) continue;
        // The lower serial is `first`, as in PairKey, whichever order Bullet holds the bodies in.
        // If r0 has serial 7 and r1 has 3, r1 becomes `first` and the normal is negated to match.
        const bool zeroFirst = r0->serial < r1->serial;
        ContactData d;
        for (int k = 0; k < m->getNumContacts() && d.count < Collision::kMaxContacts; ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // A manifold can hold points that are slightly apart. A gap of 0.008 still counts as
            // touching, 0.02 does not, and a negative distance means penetration.
            if (p.getDistance() > kTouching) continue;
            ContactPoint& cp = d.points[static_cast<size_t>(d.count++)];
            cp.point = ToGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            // Bullet's normal points from body 1 to body 0; ours from `second` to `first`.
            cp.normal = ToGlm(zeroFirst ? p.m_normalWorldOnB : -p.m_normalWorldOnB);
            cp.separation = p.getDistance();
        }
        // Overlapping boxes can leave a manifold without touching points. It yields no pair, so a
        // pair that was live ends at the next Diff.
        if (d.count == 0) continue;
        const ColliderRecord* first = zeroFirst ? r0 : r1;
        const ColliderRecord* second = zeroFirst ? r1 : r0;
        // A kinematic body's velocity comes from this step's move; a dynamic one's from before the
        // solver resolved the impact.
        auto velocityOf = [](const ColliderRecord* r) {
            if (!r->body) return glm::vec3(0.0f);
            const BodyRecord& b = *r->body;
            return ToGlm(b.kinematic ? b.body->getLinearVelocity() : b.velocityBeforeStep);
        };
        d.firstVelocity = velocityOf(first);
        d.secondVelocity = velocityOf(second);
        // The index is the place d takes in the push that follows, so the two must stay together.
        // The stays flag keeps its default, as contacts are compared without stays.
        found.push_back({PairKey(first->serial, second->serial), first->collider, second->collider, first->serial,
                         second->serial, static_cast<uint32_t>(contacts_.size())});
        contacts_.push_back(d);
    }
}

PhysicsStats PhysicsWorld::stats() const {
    PhysicsStats s;
    s.colliders = solids_.size() + triggers_.size();
    s.triggers = triggers_.size();
    s.bodies = bodies_.size();
    // Pair counts date from the last Diff, so a collider removed since then may still be included.
    s.triggerPairs = triggerPairs_.liveCount();
    s.contactPairs = contactPairs_.liveCount();
    return s;
}

}  // namespace engine::physics_detail
