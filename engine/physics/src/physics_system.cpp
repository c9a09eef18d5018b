/*
 * Owns the physics world, hands it each fixed step, and records itself with the running engine for
 * Active() to find; built with no engine running, it stays unrecorded.
 */
#include "engine/physics/physics_system.h"

#include "physics_world.h"

namespace engine {
namespace {
// The running engine's newest physics system.
struct ActivePhysics {
    PhysicsSystem* system = nullptr;
};
}  // namespace

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<physics_detail::PhysicsWorld>()) {
    if (Engine* e = RunningEngineOrNull()) e->Local<ActivePhysics>().system = this;
}

PhysicsSystem::~PhysicsSystem() {
    world_.reset();
    // A system made later may have taken the slot, so it is emptied only while it still points
    // here.
    if (auto* active = EngineLocalIfMade<ActivePhysics>(); active && active->system == this) active->system = nullptr;
}

PhysicsSystem* PhysicsSystem::Active() {
    const ActivePhysics* active = EngineLocalIfMade<ActivePhysics>();
    return active ? active->system : nullptr;
}

void PhysicsSystem::FixedStep(float dt) { world_->Step(dt); }

PhysicsStats PhysicsSystem::stats() const { return world_->stats(); }

}  // namespace engine
