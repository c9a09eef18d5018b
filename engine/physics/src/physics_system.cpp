/*
 * Owns the physics world, passes steps and statistics on to it, and makes the most recently
 * constructed system reachable through Active().
 */
#include "engine/physics/physics_system.h"

#include "physics_world.h"

namespace engine {
namespace {
PhysicsSystem* gActive = nullptr;
}

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<physics_detail::PhysicsWorld>()) { gActive = this; }

PhysicsSystem::~PhysicsSystem() {
    world_.reset();
    // A system constructed later may have taken the pointer over; leave that one in place.
    if (gActive == this) gActive = nullptr;
}

PhysicsSystem* PhysicsSystem::Active() { return gActive; }

void PhysicsSystem::FixedStep(float dt) { world_->Step(dt); }

PhysicsStats PhysicsSystem::stats() const { return world_->stats(); }

}  // namespace engine
