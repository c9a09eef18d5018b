// The start scene: the loading bar, the hand-over to "Gameplay" between 2 s and 7 s depending on
// the ad layer's first load, the bus cleared on the way, and one frame driver for the whole run.
#include "app/loading_scp.h"
#include "core/core_game.h"
#include "engine/ui/image.h"
#include "levels_fixture.h"
#include "services/first_ad_load.h"

namespace {
using namespace Brasswick;
using levels_test::LevelsTest;

constexpr float kFrame = 1.0f / 60.0f;

// An ad layer whose first load finishes when the test says so.
class ScriptedAdLoad final : public FirstAdLoad {
public:
    bool Finished() const override { return finished; }
    bool finished = false;
};

class LoadingScreenTest : public LevelsTest {
protected:
    void SetUp() override {
        LevelsTest::SetUp();
        ads = std::make_shared<ScriptedAdLoad>();
        FirstAdLoadSource::Use(ads);
        DataUseInGame::LoadData();
        engine::SceneManager::LoadScene("Loading");
    }
    void TearDown() override {
        FirstAdLoadSource::Use(nullptr);
        engine().Shutdown();  // the driver survives scene loads; end it with this test's engine
        LevelsTest::TearDown();
    }
    // Steps until the scene is no longer "Loading"; the seconds that took (or -1 after `limit`).
    float SecondsUntilLeaving(float limit, float finishAdsAt = -1) {
        for (int frame = 1; frame * kFrame <= limit; ++frame) {
            if (finishAdsAt >= 0 && frame * kFrame >= finishAdsAt) ads->finished = true;
            Step(1, kFrame);
            if (engine::SceneManager::ActiveSceneName() != "Loading") return frame * kFrame;
        }
        return -1;
    }
    std::shared_ptr<ScriptedAdLoad> ads;
};

TEST_F(LoadingScreenTest, AdsAlreadyLoadedLeaveAfterTwoSeconds) {
    ads->finished = true;
    const float t = SecondsUntilLeaving(8);
    EXPECT_GE(t, 2.0f);
    EXPECT_LE(t, 2.0f + 2 * kFrame);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Gameplay");
}

TEST_F(LoadingScreenTest, AdsThatNeverFinishLeaveAfterSevenSeconds) {
    const float t = SecondsUntilLeaving(9);
    EXPECT_GE(t, 7.0f - kFrame);
    EXPECT_LE(t, 7.0f + 2 * kFrame);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Gameplay");
}

TEST_F(LoadingScreenTest, AdsFinishingLateLeaveRightAway) {
    const float t = SecondsUntilLeaving(9, 4.0f);
    EXPECT_GE(t, 4.0f);
    EXPECT_LE(t, 4.0f + 2 * kFrame);
}

TEST_F(LoadingScreenTest, TheBarFillsOverSevenSeconds) {
    Step(1, kFrame);
    engine::GameObject* panelObject = engine::FindObject("PanelLoading");
    ASSERT_NE(panelObject, nullptr);  // shown on start though authored hidden
    auto* fill = panelObject->transform().Find("BarBack/BarFill")->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(fill, nullptr);
    Step(209, kFrame);  // 3.5 s in
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.01f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Loading");
}

TEST_F(LoadingScreenTest, LeavingClearsTheBusAndTheGameplaySceneLoadsLevelOne) {
    int stale = 0;
    ManagerEvent::RegEvent(EventCMD::EVENT_ENEMY_DIE, nullptr, [&](const EventPayload&) { ++stale; });
    ads->finished = true;
    ASSERT_GT(SecondsUntilLeaving(8), 0);
    EXPECT_EQ(ManagerEvent::CountFor(EventCMD::EVENT_ENEMY_DIE), 0u);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_ENEMY_DIE, 1);
    EXPECT_EQ(stale, 0);

    Step(2, kFrame);
    ManagerGameplay* manager = ManagerGameplay::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->loadedChoice().mapName, "map0");
    EXPECT_NE(engine::FindObject("map0(Clone)"), nullptr);
    EXPECT_EQ(manager->mobController->placements(), 1);
    // The level manager's and the home screen's; none left over from before the load.
    EXPECT_EQ(ManagerEvent::CountFor(EventCMD::EVENT_CALCULATE_PRIZE), 2u);
}

TEST_F(LoadingScreenTest, TheStartSceneDriverKeepsRunningInGameplay) {
    CoreGame* first = CoreGame::Instance();
    ASSERT_NE(first, nullptr);
    ads->finished = true;
    ASSERT_GT(SecondsUntilLeaving(8), 0);
    Step(1, kFrame);
    EXPECT_EQ(CoreGame::Instance(), first);
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    engine::Scene& gameplay = engine::SceneManager::ActiveScene();
    engine::GameObject* second = nullptr;
    for (engine::GameObject* root : gameplay.roots())
        if (root->name() == "CoreGame" && root != first->gameObject()) second = root;
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->activeSelf());
    // The driver still drains the main-thread queue.
    bool ran = false;
    CoreGame::RunOnMainThread([&] { ran = true; });
    Step(1, kFrame);
    EXPECT_TRUE(ran);
}

}  // namespace
