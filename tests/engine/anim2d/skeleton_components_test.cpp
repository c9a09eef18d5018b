#include <gtest/gtest.h>

#include "engine/anim/skeleton2d/skeleton_animation.h"
#include "engine/anim/skeleton2d/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/render/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register.h"
#include "engine/ui/ui.h"
#include "skeleton2d_fixture.h"

namespace {
using namespace engine::skeleton2d;
using engine::Json;

class SkeletonComponents : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::AddDocument("Test/skeleton", skeleton2d_test::TestSkeletonDocument());
        ClearSkeletonDataCache();
        engine::RegisterUiComponents();
        InstallSkeleton2d(engine());
        engine::InstallUi(engine(), false, 540, 960);
        renderer = engine::InstallRender(engine(), engine::RenderMode::Counting);
        auto* camera = engine::GameObject::Create("Camera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent("Camera");
    }
    void TearDown() override {
        ClearSkeletonDataCache();
        engine::Resources::ClearCache();
        EngineTest::TearDown();
    }
    engine::GameObject* Build(const Json& component) {
        auto node = std::make_shared<Json>(Json{{"name", "Skeleton"}, {"components", Json::array({component})}});
        return engine::BuildFromDocument(node);
    }
    engine::Renderer* renderer = nullptr;
};

TEST_F(SkeletonComponents, PlaysItsStartingAnimationAtItsOwnSpeed) {
    auto* g = Build({{"type", "SkeletonAnimation"}, {"skeletonData", "Test/skeleton"}, {"animationName", "walk"},
                     {"timeScale", 0.5}});
    auto* s = g->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(s && s->state());
    Step(30);
    EXPECT_NEAR(s->state()->GetCurrent(0)->trackTime, 0.25f, 1e-4f);
    g->SetActive(false);  // an inactive skeleton stands still
    Step(30);
    EXPECT_NEAR(s->state()->GetCurrent(0)->trackTime, 0.25f, 1e-4f);
}

TEST_F(SkeletonComponents, QueuedAnimationsFollowTheStartingOne) {
    auto* g = Build({{"type", "SkeletonAnimation"}, {"skeletonData", "Test/skeleton"}, {"animationName", "short"},
                     {"loop", false}, {"then", Json::array({{{"name", "walk"}, {"loop", true}}})}});
    auto* s = g->GetComponent<SkeletonAnimation>();
    Step(6);
    EXPECT_EQ(s->state()->GetCurrent(0)->animationName(), "short");
    Step(12);
    EXPECT_EQ(s->state()->GetCurrent(0)->animationName(), "walk");
}

TEST_F(SkeletonComponents, MissingDataLeavesAnEmptyComponentAndALogLine) {
    auto* g = Build({{"type", "SkeletonAnimation"}, {"skeletonData", "Test/nothing"}});
    EXPECT_FALSE(g->GetComponent<SkeletonAnimation>()->skeleton());
    EXPECT_TRUE(LoggedError("Test/nothing"));
    Step(2);  // and nothing breaks while frames run
}

TEST_F(SkeletonComponents, WorldSlotsAreDrawnBackToFrontWhereTheirBonesAre) {
    auto* g = Build({{"type", "SkeletonAnimation"}, {"skeletonData", "Test/skeleton"}, {"unitScale", 0.01}});
    auto* s = g->GetComponent<SkeletonAnimation>();
    Step(1);
    const auto& instances = renderer->lastQueue().instances();
    ASSERT_EQ(renderer->lastQueue().itemCount(), 2u);  // body and arm; the point draws nothing
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_NEAR(instances[0].model[3].x, 0.0f, 1e-4f);   // the body, first
    EXPECT_NEAR(instances[1].model[3].x, 0.35f, 1e-4f);  // the arm's picture centre: 10 + 25 units
    EXPECT_NEAR(glm::length(glm::vec3(instances[1].model[0])), 0.5f, 1e-4f);  // 50 units wide

    s->skeleton()->FindSlot("arm")->color.a = 0;  // a faded slot is not drawn
    Step(1);
    EXPECT_EQ(renderer->lastQueue().itemCount(), 1u);
    g->SetActive(false);
    Step(1);
    EXPECT_EQ(renderer->lastQueue().itemCount(), 0u);
}

TEST_F(SkeletonComponents, InterfaceGraphicPosesOneImagePerSlot) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* g = engine::GameObject::Create("Graphic");
    g->transform().SetParent(&canvas->transform(), false);
    g->AddComponent<engine::RectTransform>();
    auto* graphic = g->AddComponent<SkeletonGraphic>();
    graphic->unitScale = 2.0f;
    graphic->skeletonData = "Test/skeleton";
    graphic->Initialize(true);
    ASSERT_TRUE(graphic->state());
    Step(1);
    engine::GameObject* arm = graphic->SlotObject(1);
    ASSERT_TRUE(arm);
    EXPECT_TRUE(arm->activeSelf());
    auto* rect = arm->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->anchoredPosition.x, 70.0f, 1e-3f);
    EXPECT_NEAR(rect->sizeDelta.x, 100.0f, 1e-3f);
    EXPECT_NEAR(rect->sizeDelta.y, 16.0f, 1e-3f);
    EXPECT_FALSE(graphic->SlotObject(2)->activeSelf());  // the point slot shows nothing

    graphic->state()->SetAnimation(0, "raise", true);
    Step(1);
    EXPECT_NEAR(rect->anchoredPosition.x, 20.0f, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition.y, 50.0f, 1e-3f);
    EXPECT_NEAR(arm->transform().localEulerAngles().z, 90.0f, 1e-2f);
}

// A listener may replace the skeleton data of the component whose state is reporting to it.
TEST_F(SkeletonComponents, AListenerMayRebuildTheSkeletonMidReport) {
    auto* g = Build({{"type", "SkeletonAnimation"}, {"skeletonData", "Test/skeleton"}, {"animationName", "walk"}});
    auto* s = g->GetComponent<SkeletonAnimation>();
    auto other = LoadSkeletonData("Spine/hand/hand");
    ASSERT_TRUE(other);
    int heard = 0;
    s->state()->AddEventListener([&](TrackEntry&, const Event&) {
        ++heard;
        s->SetSkeletonData(other);
    });
    s->state()->AddEventListener([&](TrackEntry&, const Event&) { ++heard; });  // still called
    const int builds = s->buildCount();
    Step(2);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(s->buildCount(), builds + 1);
    EXPECT_EQ(s->data(), other);
    s->state()->SetAnimation(0, "tap_1", true);
    Step(2);
    EXPECT_EQ(s->state()->GetCurrent(0)->animationName(), "tap_1");
}
}  // namespace
