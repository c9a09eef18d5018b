/*
 * Feeds pointer events to one button and checks its pressed state, its look and its clicks. The
 * two listeners append different letters to a shared string, so that string shows both how often a
 * click fired and in which order the listeners ran. Scale and tint are compared with the button's
 * own settings, not with fixed numbers.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_test::UiFixture;

class ButtonTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas();
        RectTransform* r = Centered(canvas, "Go", {0, 0}, {400, 160});
        image = r->gameObject()->AddComponent<Image>();
        button = r->gameObject()->AddComponent<Button>();
        button->AddListener([this] { order += "a"; });
        button->AddListener([this] { order += "b"; });
        Step();
    }
    Image* image = nullptr;
    Button* button = nullptr;
    std::string order;
    // The button is 400 by 160 around this point, covering x 340 to 740 and y 880 to 1040; the
    // other point, at y 400, is well below it.
    const glm::vec2 on{540, 960};
    const glm::vec2 off{540, 400};
};

TEST_F(ButtonTest, PressShowsThePressedLookAndReleaseClicks) {
    Press(on);
    EXPECT_TRUE(button->isPressed());
    EXPECT_NEAR(button->transform().localScale().x, button->pressedScale, 1e-5f);
    EXPECT_EQ(image->tint(), button->pressedTint);
    EXPECT_EQ(order, "") << "no click before release";
    Release(on);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(order, "ab") << "listeners run once each, in order";
    EXPECT_NEAR(button->transform().localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(image->tint(), UiColor{});
}

TEST_F(ButtonTest, DraggingOffRestoresTheLookWithoutClicking) {
    Press(on);
    MoveTo(off);
    EXPECT_FALSE(button->isPressed());
    EXPECT_NEAR(button->transform().localScale().x, 1.0f, 1e-5f);
    MoveTo(on);
    EXPECT_TRUE(button->isPressed()) << "coming back over it presses again";
    MoveTo(off);
    // The pointer is off the button again when it lifts, so even the second press ends without a
    // click.
    Release(off);
    EXPECT_EQ(order, "");
}

TEST_F(ButtonTest, SecondaryButtonAndDisabledButtonDoNotClick) {
    Input::FeedPointer(kMousePointerId, PointerPhase::Down, on.x, on.y, PointerButton::Secondary);
    Step();
    EXPECT_FALSE(button->isPressed());
    Input::FeedPointer(kMousePointerId, PointerPhase::Up, on.x, on.y, PointerButton::Secondary);
    Step();
    EXPECT_EQ(order, "");

    button->interactable = false;
    Tap(on);
    EXPECT_EQ(order, "");
    Step();
    EXPECT_EQ(image->tint(), button->disabledTint);
    button->interactable = true;
    Tap(on);
    // Exactly one round of letters: the tap made while disabled was not kept and replayed.
    EXPECT_EQ(order, "ab");
}

TEST_F(ButtonTest, MouseClickWorksLikeATouch) {
    // All three events arrive before a single frame runs, so a press and release within one frame
    // must still count as a click.
    Input::FeedPointer(kMousePointerId, PointerPhase::Move, on.x, on.y);
    Input::FeedPointer(kMousePointerId, PointerPhase::Down, on.x, on.y);
    Input::FeedPointer(kMousePointerId, PointerPhase::Up, on.x, on.y);
    Step();
    EXPECT_EQ(order, "ab");
}

TEST_F(ButtonTest, DeactivatingWhilePressedRestoresScale) {
    Press(on);
    ASSERT_TRUE(button->isPressed());
    button->gameObject()->SetActive(false);
    // No frame is stepped after the deactivation, so the scale has to be restored by the
    // deactivation itself.
    EXPECT_NEAR(button->transform().localScale().x, 1.0f, 1e-5f);
    button->gameObject()->SetActive(true);
    Release(on);
    EXPECT_EQ(order, "") << "the press was dropped with the deactivation";
}

}  // namespace
