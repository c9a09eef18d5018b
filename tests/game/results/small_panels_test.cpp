// The two small pieces beside the results panel: the rolling number and the older defeat panel.
#include <gtest/gtest.h>

#include "home/results_lose_panel.h"
#include "home/results_progress_show.h"
#include "results_fixture.h"

using namespace Brasswick;
using results_test::ResultsTest;

namespace {

// Tests two unrelated pieces: a number that rolls to a target over a run of frames, and a defeat
// panel with a level label and two buttons. The first fixture collects what the roll reports in
// values and dones, which tests clear before the part they measure. The second builds its panel by
// hand instead of from a prefab, and its tests tap the buttons and then look at the player record,
// the active scene and the log.
class ProgressShowTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        show = engine::GameObject::Create("Counter")->AddComponent<ProgressShow>();
        show->Init(100.0f, [this](float v) { values.push_back(v); }, [this] { ++dones; });
    }
    ProgressShow* show = nullptr;
    std::vector<float> values;
    int dones = 0;
};

TEST_F(ProgressShowTest, InitReportsItsValueAndStandsStill) {
    EXPECT_EQ(values, std::vector<float>{100.0f});
    Frames(5);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(dones, 0);
}

TEST_F(ProgressShowTest, ANewTargetIsReachedInSixtyFramesThenDone) {
    // Each roll starts where the last one ended: up from 100 to 400, down to -50, then up to a
    // third, a value that repeated float steps could easily miss.
    for (float target : {400.0f, -50.0f, 1.0f / 3.0f}) {
        values.clear();
        dones = 0;
        show->SetTargetValue(target);
        int frames = 0;
        // The limit of 200 frames turns a roll that never finishes into a failed check instead of
        // an endless loop.
        while (dones == 0 && frames < 200) {
            Frame();
            ++frames;
        }
        EXPECT_EQ(frames, 60) << target;
        EXPECT_EQ(dones, 1) << target;
        ASSERT_EQ(values.size(), 60u) << target;
        EXPECT_FLOAT_EQ(values.back(), target);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()) || std::is_sorted(values.rbegin(), values.rend()))
            << "rolls one way";
        Frames(10);
        EXPECT_EQ(dones, 1) << "done once";
    }
}

TEST_F(ProgressShowTest, NoStepsMeansAtOnce) {
    show->step = 0;
    show->SetTargetValue(250.0f);
    // With no steps to spread the change over, a single frame must both reach 250 and report done.
    Frame();
    EXPECT_FLOAT_EQ(show->CurrentValue, 250.0f);
    EXPECT_EQ(dones, 1);
}

TEST_F(ProgressShowTest, InitAgainStopsARollInProgress) {
    show->SetTargetValue(700.0f);
    Frames(10);
    show->Init(20.0f, [this](float v) { values.push_back(v); }, [this] { ++dones; });
    EXPECT_FLOAT_EQ(show->TargetValue(), 20.0f);
    EXPECT_FLOAT_EQ(show->d, 0.0f);
    // Drops what the ten rolled frames and the second Init reported, so anything found after this
    // comes from a roll still running.
    values.clear();
    Frames(5);
    EXPECT_TRUE(values.empty());
}

class LosePanelTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        engine::GameObject* g = engine::GameObject::Create("LosePanel");
        g->transform().SetParent(&Canvas().transform(), false);
        g->AddComponent<engine::RectTransform>()->Stretch();
        auto button = [g](const char* name, float y) {
            auto* b = engine::GameObject::Create(name);
            b->transform().SetParent(&g->transform(), false);
            auto* r = b->AddComponent<engine::RectTransform>();
            r->anchoredPosition = {0.0f, y};
            r->sizeDelta = {300.0f, 140.0f};
            b->AddComponent<engine::Image>();
            return b->AddComponent<EasyButton>();
        };
        // Kept inactive while its fields are filled, so the panel first becomes active with both
        // buttons and the label in place.
        g->SetActive(false);
        panel = g->AddComponent<LosePanel>();
        panel->btnRevive = button("Revive", 200.0f);
        panel->btnSkip = button("Skip", -200.0f);
        auto* level = engine::GameObject::Create("Level");
        level->transform().SetParent(&g->transform(), false);
        level->AddComponent<engine::RectTransform>();
        panel->txtLevel = level->AddComponent<engine::Label>();
        g->SetActive(true);
        data().userLevel = 7;
        // Saves level 7, so that a later change made only in memory can be told apart from a
        // stored one.
        DataUseInGame::SaveData();
    }
    LosePanel* panel = nullptr;
};

TEST_F(LosePanelTest, ItShowsThePlayerLevel) {
    panel->SetInfo();
    EXPECT_EQ(panel->txtLevel->text(), "LEVEL 7");
}

TEST_F(LosePanelTest, SkipMovesTheLevelOnInMemoryAndLeavesForTheOtherScene) {
    engine::SceneManager::RegisterBuilder(LosePanel::kScene, [](engine::Scene&) {});
    Tap(*panel->btnSkip->gameObject());
    EXPECT_EQ(data().userLevel, 8);
    EXPECT_EQ(Stored()->userLevel, 7) << "not saved";
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), LosePanel::kScene);
}

TEST_F(LosePanelTest, WithoutTheOtherSceneItSaysSoAndStays) {
    // A handle turns false once its object is destroyed, which a raw pointer could not show.
    engine::Handle<LosePanel> h = panel;
    // This test registers no builder for kScene, so the load has nothing to open.
    Tap(*panel->btnRevive->gameObject());
    EXPECT_TRUE(LoggedError(LosePanel::kScene));
    EXPECT_TRUE(h);
}

}  // namespace
