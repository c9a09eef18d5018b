// Rigidbody settings and poses between the components and Bullet.
#include <algorithm>
#include <cmath>

#include "conversions.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "physics_world.h"

namespace engine::physics_detail {
namespace {
// Our drag slows a body by 1 / (1 + drag * dt) each step; Bullet's damping d by (1 - d)^dt.
float DampingFromDrag(float drag) {
    const float dt = Time::fixedDeltaTime();
    // A zero step would divide by zero below, and negative drag counts as none.
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d. With drag 1 and dt 0.02, d = 1 - 1.02^-50,
    // about 0.63, and Bullet's factor per step is again 1 / 1.02.
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

// One factor per axis, 0 where its bit is set. Constraints 20 (4 + 16) give (1, 0, 1) from
// firstBit 2 and (0, 1, 1) from firstBit 16.
btVector3 FreeAxes(int constraints, int firstBit) {
    return {(constraints & (firstBit << 0)) ? 0.0f : 1.0f, (constraints & (firstBit << 1)) ? 0.0f : 1.0f,
            (constraints & (firstBit << 2)) ? 0.0f : 1.0f};
}
}  // namespace

// Rebuilds the body from its component. It leaves the world first because Bullet sorts bodies by
// their static and kinematic flags when they are added.
void PhysicsWorld::ConfigureBody(BodyRecord& b) {
    RemoveBodyFromWorld(b);
    const Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    btCollisionShape* shape = b.shapeOwner ? b.shapeOwner->shape.get() : b.empty.get();
    body.setCollisionShape(shape);
    body.setUserPointer(b.shapeOwner);
    b.offset = b.shapeOwner ? b.shapeOwner->offset : btVector3(0, 0, 0);

    b.kinematic = rb.isKinematic;
    // The raw mass, not the clamped one: SyncBody compares it with the component, and a stored
    // floor would differ at every sync for a mass of 0.
    b.mass = rb.mass;
    if (b.kinematic) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));  // marks it static; kinematic instead
        body.setCollisionFlags((body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                               ~btCollisionObject::CF_STATIC_OBJECT);
        // A kinematic body must not fall asleep, or it would stop pushing others.
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(body.getCollisionFlags() &
                               ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
        // Bullet takes mass 0 as immovable, so a dynamic body gets at least 0.0001.
        const float mass = std::max(rb.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        // Without a shape the inertia stays zero, which Bullet treats as infinite: torques do not
        // turn the body.
        if (b.shapeOwner) shape->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        // Forced, because setActivationState does not leave DISABLE_DEACTIVATION, which a body
        // that was kinematic still has.
        body.forceActivationState(ACTIVE_TAG);
    }
    body.updateInertiaTensor();
    b.constraints = rb.constraints;
    body.setLinearFactor(FreeAxes(rb.constraints, RigidbodyConstraints::kFreezePositionX));
    body.setAngularFactor(FreeAxes(rb.constraints, RigidbodyConstraints::kFreezeRotationX));
    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
    body.setDamping(DampingFromDrag(rb.drag), DampingFromDrag(rb.angularDrag));

    const btTransform pose = PoseOf(*b.owner, b.offset);
    body.setCenterOfMassTransform(pose);
    // Both poses are set, so that the jump to this place is not read as motion.
    body.setInterpolationWorldTransform(pose);
    b.transformVersion = b.owner->transform().worldVersion();
    world_.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.inWorld = true;
    // Gravity follows addRigidBody, which may itself give the body the world's gravity and would
    // overwrite a zero set earlier.
    b.useGravity = rb.useGravity;
    if (rb.useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBt(gravity_));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

// Brings component changes into Bullet in order: settings, then pose, then gathered forces. A
// rebuild already sets pose and version, so the pose step is then skipped.
void PhysicsWorld::SyncBody(BodyRecord& b) {
    const Rigidbody& rb = *b.rigidbody;
    if (rb.isKinematic != b.kinematic || rb.mass != b.mass || rb.constraints != b.constraints ||
        rb.drag != b.drag || rb.angularDrag != b.angularDrag || rb.useGravity != b.useGravity) {
        // Velocities are carried across the rebuild and cut by the new factors: (3, 2, 0) with Y
        // newly frozen becomes (3, 0, 0).
        const btVector3 v = b.body->getLinearVelocity(), w = b.body->getAngularVelocity();
        ConfigureBody(b);
        if (!b.kinematic) {
            b.body->setLinearVelocity(v * b.body->getLinearFactor());
            b.body->setAngularVelocity(w * b.body->getAngularFactor());
        }
    }
    btRigidBody& body = *b.body;
    const Transform& t = b.owner->transform();
    if (t.worldVersion() != b.transformVersion) {
        b.transformVersion = t.worldVersion();
        const btTransform pose = PoseOf(*b.owner, b.offset);
        if (b.kinematic) {
            // Bullet derives the push velocity from the last pose to this one.
            body.setWorldTransform(pose);
        } else {
            // A moved dynamic body is teleported: its velocity stays, and it wakes to react to its
            // new surroundings.
            body.setCenterOfMassTransform(pose);
            body.setInterpolationWorldTransform(pose);
            body.activate(true);
        }
        // The broadphase keeps its own box, which would otherwise still cover the old place.
        world_.updateSingleAabb(&body);
    }
    Rigidbody& mutableRb = *b.rigidbody;
    if (!b.kinematic && (mutableRb.pendingForce_ != glm::vec3(0.0f) || mutableRb.pendingTorque_ != glm::vec3(0.0f))) {
        body.applyCentralForce(ToBt(mutableRb.pendingForce_));
        body.applyTorque(ToBt(mutableRb.pendingTorque_));
        body.activate(true);
    }
    // Cleared for kinematic bodies too, so that forces gathered meanwhile do not burst out when
    // the body turns dynamic.
    mutableRb.pendingForce_ = glm::vec3(0.0f);
    mutableRb.pendingTorque_ = glm::vec3(0.0f);
}

// True when the transform was written; a sleeping body has not moved and is skipped.
bool PhysicsWorld::WriteBack(BodyRecord& b) {
    if (b.kinematic || !b.body->isActive()) return false;
    const btTransform& xf = b.body->getWorldTransform();
    const glm::quat rotation = ToGlm(xf.getRotation());
    // Takes the rotated offset off the body's centre to find the object's origin. With offset (0,
    // 1, 0) and a quarter turn about z, a centre at (5, 3, 0) gives (6, 3, 0).
    const glm::vec3 position = ToGlm(xf.getOrigin() - xf.getBasis() * b.offset);
    Transform& t = b.owner->transform();
    t.SetPositionAndRotation(position, rotation);
    // Without this, SyncBody would take our own write for a teleport and wake the body each time,
    // so it could not come to rest.
    b.transformVersion = t.worldVersion();
    return true;
}

glm::vec3 PhysicsWorld::Velocity(const Rigidbody& rb) const {
    return rb.record_ ? ToGlm(rb.record_->body->getLinearVelocity()) : rb.velocity_;
}

void PhysicsWorld::SetVelocity(Rigidbody& rb, glm::vec3 v) {
    if (!rb.record_) {
        rb.velocity_ = v;
        return;
    }
    rb.record_->body->setLinearVelocity(ToBt(v));
    // Bullet does not move a sleeping body, whatever its velocity.
    rb.record_->body->activate(true);
}

glm::vec3 PhysicsWorld::AngularVelocity(const Rigidbody& rb) const {
    return rb.record_ ? ToGlm(rb.record_->body->getAngularVelocity()) : rb.angularVelocity_;
}

void PhysicsWorld::SetAngularVelocity(Rigidbody& rb, glm::vec3 w) {
    if (!rb.record_) {
        rb.angularVelocity_ = w;
        return;
    }
    rb.record_->body->setAngularVelocity(ToBt(w));
    rb.record_->body->activate(true);
}

void PhysicsWorld::ApplyImpulse(Rigidbody& rb, glm::vec3 impulse, bool torque) {
    if (!rb.record_) {
        if (torque) return;  // no inertia known before the body exists
        // Impulse over mass, with the same floor as in ConfigureBody: 10 on mass 2 adds 5.
        rb.velocity_ += impulse / std::max(rb.mass, 1e-4f);
        return;
    }
    btRigidBody& body = *rb.record_->body;
    if (rb.record_->kinematic) return;
    if (torque) body.applyTorqueImpulse(ToBt(impulse));
    else body.applyCentralImpulse(ToBt(impulse));
    body.activate(true);
}

bool PhysicsWorld::IsSleeping(const Rigidbody& rb) const {
    return rb.record_ && rb.record_->body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeUp(Rigidbody& rb) {
    if (rb.record_) rb.record_->body->activate(true);
}

void PhysicsWorld::SetGravity(glm::vec3 g) {
    gravity_ = g;
    world_.setGravity(ToBt(g));
    // Bullet's world passes new gravity to active bodies only; this loop also reaches the sleeping
    // ones and wakes them.
    for (BodyRecord* b : bodies_)
        if (b->useGravity) {
            b->body->setGravity(ToBt(g));
            b->body->activate(true);
        }
}

}  // namespace engine::physics_detail
