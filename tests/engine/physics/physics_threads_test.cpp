/*
 * Runs two engines side by side and checks that neither sees the other's physics system or layer
 * matrix.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/register.h"
#include "two_engines.h"

namespace {
using namespace engine;

TEST(PhysicsThreads, EachEngineHasItsOwnSystemAndLayerMatrix) {
    // Each flag starts at its failing value, so a callback that never ran cannot pass.
    bool ownSystem[2] = {false, false}, ignored[2] = {false, false}, otherIgnored[2] = {true, true};
    testing_support::OnTwoEngines([&](int i, Engine& engine, std::barrier<>& ready) {
        InstallPhysics(engine, "");
        Physics::IgnoreLayerCollision(8, 9 + i);
        // Both engines have set their own pair before either reads, so a shared matrix would show.
        ready.arrive_and_wait();
        ownSystem[i] = PhysicsSystem::Active() == engine.FindSystem<PhysicsSystem>();
        ignored[i] = Physics::GetIgnoreLayerCollision(8, 9 + i);
        // Engine 0 ignores layers 8 and 9 and asks here about 8 and 10, the pair of engine 1;
        // engine 1 does the reverse.
        otherIgnored[i] = Physics::GetIgnoreLayerCollision(8, 10 - i);
        ready.arrive_and_wait();
    });
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(ownSystem[i]) << i;
        EXPECT_TRUE(ignored[i]) << i;
        EXPECT_FALSE(otherIgnored[i]) << i;
    }
}

}  // namespace
