/*
 * Forwards a Rigidbody's state and forces to the active physics world. Enabling adds the component
 * to that world and disabling removes it. While no world is active, velocities are read from and
 * written to the component's own fields. Continuous forces and torques only add up in pending
 * fields here, while velocity changes go through the setters.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "physics_world.h"

namespace engine {
namespace {
physics_detail::PhysicsWorld* World() { return physics_detail::PhysicsWorld::Active(); }
}  // namespace

void Rigidbody::OnEnable() {
    if (auto* w = World()) w->Add(this);
}

void Rigidbody::OnDisable() {
    if (auto* w = World()) w->Remove(this);
}

glm::vec3 Rigidbody::velocity() const {
    auto* w = World();
    return w ? w->Velocity(*this) : velocity_;
}

void Rigidbody::SetVelocity(glm::vec3 v) {
    if (auto* w = World()) w->SetVelocity(*this, v);
    else velocity_ = v;
}

glm::vec3 Rigidbody::angularVelocity() const {
    auto* w = World();
    return w ? w->AngularVelocity(*this) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(glm::vec3 v) {
    if (auto* w = World()) w->SetAngularVelocity(*this, v);
    else angularVelocity_ = v;
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: pendingForce_ += force; break;
        // Continuous modes gather as force, so an acceleration is multiplied by mass: 3 on a mass
        // of 2 adds 6.
        case ForceMode::Acceleration: pendingForce_ += force * std::max(mass, 1e-4f); break;
        case ForceMode::Impulse:
            // Without a world the impulse is divided by mass directly: 6 on a mass of 2 adds 3.
            // The lower limit on mass prevents a division by zero.
            if (auto* w = World()) w->ApplyImpulse(*this, force, false);
            else velocity_ += force / std::max(mass, 1e-4f);
            break;
        // Reads and writes through the accessors, so it works with or without a world and ignores
        // mass.
        case ForceMode::VelocityChange: SetVelocity(velocity() + force); break;
    }
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration: pendingTorque_ += torque; break;
        case ForceMode::Impulse:
            if (auto* w = World()) w->ApplyImpulse(*this, torque, true);
            break;
        case ForceMode::VelocityChange: SetAngularVelocity(angularVelocity() + torque); break;
    }
}

// Without a world a body counts as awake.
bool Rigidbody::IsSleeping() const {
    auto* w = World();
    return w && w->IsSleeping(*this);
}

void Rigidbody::WakeUp() {
    if (auto* w = World()) w->WakeUp(*this);
}

}  // namespace engine
