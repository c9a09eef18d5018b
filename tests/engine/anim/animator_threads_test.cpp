/*
 * Runs two engines side by side and checks that AnimatorSystem::count() sees just the calling
 * engine's animators, both before and after ten frames.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/anim/register.h"
#include "engine/core/game_object.h"
#include "two_engines.h"

namespace {
using namespace engine;

TEST(AnimatorThreads, EachEngineListsOnlyItsOwnAnimators) {
    int counted[2] = {-1, -1}, afterFrames[2] = {-1, -1};
    testing_support::OnTwoEngines([&](int i, Engine& engine, std::barrier<>& ready) {
        InstallAnim(engine);
        // Engine 0 gets one rig and engine 1 three, so a shared list would report 4.
        for (int k = 0; k < 1 + 2 * i; ++k) GameObject::Create("Rig")->AddComponent<Animator>();
        // Both sides finish adding before either counts.
        ready.arrive_and_wait();
        counted[i] = AnimatorSystem::count();
        for (int f = 0; f < 10; ++f) engine.Frame(1.0f / 60.0f);
        afterFrames[i] = AnimatorSystem::count();
        ready.arrive_and_wait();
    });
    EXPECT_EQ(counted[0], 1);
    EXPECT_EQ(counted[1], 3);
    EXPECT_EQ(afterFrames[0], 1);
    EXPECT_EQ(afterFrames[1], 3);
}

}  // namespace
