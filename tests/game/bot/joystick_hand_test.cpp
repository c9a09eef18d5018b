// The bot's finger on a real on-screen stick: ground directions become the stick's axes, a
// release stops, a covered stick is not pressed, and a stick the game let go of is pressed again.
#include "bot/joystick_hand.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register.h"
#include "engine/ui/ui.h"

namespace {
using Brasswick::JoystickHand;

class JoystickHandTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();
        engine::RegisterUiComponents();
        engine::InstallInput(*engine_);
        engine::InstallUi(*engine_, false, 540, 960);
        canvas_ = engine::GameObject::Create("Canvas");
        canvas_->AddComponent<engine::RectTransform>();
        canvas_->AddComponent<engine::Canvas>();
        canvas_->AddComponent<engine::CanvasScaler>();
        // The stick's area is the lower 70 % of the screen, as in the game.
        engine::RectTransform* area = Rect(canvas_, "Joystick", {0, 0}, {1, 0.7f}, {0, 0});
        area->gameObject()->AddComponent<engine::Image>()->color = engine::UiColor{1, 1, 1, 0};
        engine::RectTransform* base = Rect(area->gameObject(), "Base", {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 220});
        base->gameObject()->AddComponent<engine::Image>()->raycastTarget = false;
        engine::RectTransform* knob = Rect(base->gameObject(), "Handle", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
        knob->gameObject()->AddComponent<engine::Image>()->raycastTarget = false;
        stick = area->gameObject()->AddComponent<engine::FloatingJoystick>();
        stick->background = base;
        stick->handle = knob;
        stick->keyAction = "";
        Step();
    }
    void TearDown() override {
        engine_->Shutdown();
        engine_.reset();  // its input goes with it
    }
    static engine::RectTransform* Rect(engine::GameObject* parent, const char* name, glm::vec2 min, glm::vec2 max,
                                       glm::vec2 size) {
        auto* g = engine::GameObject::Create(name);
        g->transform().SetParent(&parent->transform(), false);
        auto* r = g->AddComponent<engine::RectTransform>();
        r->anchorMin = min;
        r->anchorMax = max;
        r->sizeDelta = size;
        return r;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
    }
    // The hand steers, then two frames run (the press and the drag reach the stick).
    void SteerAndStep(glm::vec2 direction) {
        hand.Steer(stick, direction);
        Step(2);
    }

    std::unique_ptr<engine::Engine> engine_;
    engine::GameObject* canvas_ = nullptr;
    engine::FloatingJoystick* stick = nullptr;
    JoystickHand hand;
};

TEST_F(JoystickHandTest, GroundDirectionsBecomeTheStickAxes) {
    struct Case {
        glm::vec2 ground;  // x right, y forward
    };
    const Case cases[] = {{{1, 0}}, {{0, 1}}, {{-1, 0}}, {{0, -1}}, {{0.6f, 0.8f}}, {{-3, 4}}};
    for (const Case& c : cases) {
        SteerAndStep(c.ground);
        const glm::vec2 want = glm::normalize(c.ground);
        ASSERT_TRUE(stick->isHeld());
        EXPECT_NEAR(stick->horizontal(), want.x * glm::length(stick->direction()), 0.02f) << c.ground.x << "," << c.ground.y;
        EXPECT_NEAR(glm::normalize(stick->direction()).y, want.y, 0.02f) << c.ground.x << "," << c.ground.y;
        EXPECT_GT(glm::length(stick->direction()), 0.3f);  // well past any dead zone
    }
}

TEST_F(JoystickHandTest, ZeroDirectionReleasesTheStick) {
    SteerAndStep({0, 1});
    ASSERT_TRUE(stick->isHeld());
    SteerAndStep({0, 0});
    EXPECT_FALSE(hand.pressed());
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(stick->direction(), glm::vec2(0, 0));
}

TEST_F(JoystickHandTest, ACoveredStickIsNotPressed) {
    // A full-screen shade above the stick (a popup) takes the touch: the hand must not press through it.
    auto* shadeCanvas = engine::GameObject::Create("Popup");
    shadeCanvas->AddComponent<engine::RectTransform>();
    shadeCanvas->AddComponent<engine::Canvas>()->sortOrder = 10;
    shadeCanvas->AddComponent<engine::CanvasScaler>();
    Rect(shadeCanvas, "Shade", {0, 0}, {1, 1}, {0, 0})->gameObject()->AddComponent<engine::Image>();
    Step();
    SteerAndStep({0, 1});
    EXPECT_FALSE(hand.pressed());
    EXPECT_FALSE(stick->isHeld());

    shadeCanvas->SetActive(false);
    SteerAndStep({0, 1});
    EXPECT_TRUE(stick->isHeld());
    EXPECT_GT(stick->vertical(), 0.3f);
}

TEST_F(JoystickHandTest, AStickTheGameLetGoOfIsPressedAgain) {
    SteerAndStep({1, 0});
    ASSERT_GT(stick->horizontal(), 0.3f);
    stick->ResetInput();  // what the squad does when it is placed in a zone
    for (int i = 0; i < 6; ++i) SteerAndStep({1, 0});
    EXPECT_TRUE(stick->isHeld());
    EXPECT_GT(stick->horizontal(), 0.3f);
}

TEST(JoystickHandOffset, ForwardIsUpTheScreen) {
    EXPECT_EQ(JoystickHand::DragOffset({0, 1}), glm::vec2(0, -JoystickHand::kDragPixels));
    EXPECT_EQ(JoystickHand::DragOffset({2, 0}), glm::vec2(JoystickHand::kDragPixels, 0));
    EXPECT_EQ(JoystickHand::DragOffset({0, 0}), glm::vec2(0, 0));
}

}  // namespace
