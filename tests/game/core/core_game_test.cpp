/*
 * Checks that one CoreGame driver survives scene loads and that a later one switches its object
 * off. The scene builder makes a new driver at each load, so loading the scene twice brings the
 * survivor and a newcomer together.
 */
#include <gtest/gtest.h>

#include "core/core_game.h"
#include "core/manager_game.h"
#include "core/manager_timer.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine_fixture.h"

using namespace Brasswick;

namespace {

class CoreGameTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::RegisterBuilder("WithDriver", [](engine::Scene&) {
            engine::GameObject::Create("Driver")->AddComponent<CoreGame>();
        });
    }
};

TEST_F(CoreGameTest, TheFirstDriverKeepsRunningAndASecondStandsDown) {
    engine::SceneManager::LoadScene("WithDriver");
    CoreGame* first = CoreGame::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine::Device::TargetFrameRate(), 60);
    EXPECT_EQ(engine::Device::SleepTimeout(), -1);
    engine::SceneManager::LoadScene("WithDriver");
    EXPECT_EQ(CoreGame::Instance(), first) << "it survives the load";
    // Finds the newly built object; the surviving driver has the same name but is not what this
    // scene returns.
    engine::GameObject* second = engine::SceneManager::ActiveScene().Find("Driver");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->activeSelf());

    int ticks = 0;
    ManagerTimer timers;
    // At 60 frames a second three frames make up 0.05 s, so one driver gives one tick; a second
    // driver adding the same time would fill the interval twice.
    timers.Set("A", 0.05, [&] { ++ticks; });
    Step(3);
    EXPECT_EQ(ticks, 1) << "exactly one driver advances the timers";
}

}  // namespace
