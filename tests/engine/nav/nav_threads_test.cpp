/*
 * Installs navigation in two engines at once and checks that the current-system lookup gives each
 * engine its own.
 */
#include <gtest/gtest.h>

#include "engine/nav/nav_system.h"
#include "engine/nav/register.h"
#include "two_engines.h"

namespace {
using namespace engine;

TEST(NavThreads, EachEngineFindsItsOwnNavigationSystem) {
    bool own[2] = {false, false};
    NavSystem* made[2] = {nullptr, nullptr};
    testing_support::OnTwoEngines([&](int i, Engine& engine, std::barrier<>& ready) {
        made[i] = InstallNav(engine);
        ready.arrive_and_wait();
        // The null check matters: a failed install would otherwise match a null current system and
        // pass.
        own[i] = made[i] && NavSystem::Current() == made[i];
        ready.arrive_and_wait();
    });
    EXPECT_TRUE(own[0]);
    EXPECT_TRUE(own[1]);
    EXPECT_NE(made[0], made[1]);
}

}  // namespace
