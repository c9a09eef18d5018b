#pragma once
// The fixed-step system behind colliders and bodies. Each step, in order: transforms of static,
// kinematic and moved bodies into the world; the simulation; dynamic bodies back into their
// transforms; trigger overlaps (walks of per-layer box trees for the layer pairs that meet, plus an
// exact shape test, compared with the last step's); contacts; then the callbacks.
//
// Callback order within a step: trigger exits, trigger enters, trigger stays, collision exits,
// collision enters. Within each kind, pairs come in the order they first touched (a stable
// sequence number); pairs that begin in the same step come in the order their colliders were
// enabled. For one pair the trigger's object hears first (for two triggers or two solids, the one
// enabled first). A collider turned off (even if turned on again at once), or an object deactivated
// or destroyed, during the callbacks gets no further callbacks in that step, and none of its pairs
// report an exit: deactivation ends contacts quietly. Turned on again, it reports what it touches
// as new enters at the next step. Stays are told only to components whose frameHooks() include
// kTriggerStay; a pair where no component of either object asks for them costs no stays at all.
#include <cstddef>
#include <memory>

#include "engine/core/engine.h"

namespace engine {

namespace physics_detail {
class PhysicsWorld;
}

struct PhysicsStats {
    size_t colliders = 0;
    size_t triggers = 0;
    size_t bodies = 0;
    size_t triggerPairs = 0;
    size_t contactPairs = 0;
};

class PhysicsSystem final : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The installed system of the current engine, if any.
    static PhysicsSystem* Active();

    void FixedStep(float dt) override;
    PhysicsStats stats() const;

    physics_detail::PhysicsWorld& world() { return *world_; }

private:
    std::unique_ptr<physics_detail::PhysicsWorld> world_;
};

}  // namespace engine
