/*
 * Plays presses, moves and releases, and later keys, into a floating joystick and checks its axes,
 * its handle and whether its base is shown. The fixture builds a touch area holding a base and a
 * handle, wires them to the stick and runs one frame, so tests start from a released stick.
 * Pointer positions are screen pixels with y growing downwards, while the axes and the handle's
 * position count up as positive. Pointer tests read the stick straight after the event; key tests
 * need a Step first.
 */
#include "engine/ui/floating_joystick.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_test::UiFixture;

// The lower half of a 1080x1920 screen is the stick's area; the base is 300 across (radius 150).
class JoystickTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas();
        RectTransform* area = MakeRect(canvas, "Joystick", {0, 0}, {1, 0.5f}, {0, 0}, {0, 0});
        area->gameObject()->AddComponent<Image>()->color = UiColor{1, 1, 1, 0};
        RectTransform* base = Centered(area, "Base", {0, 0}, {300, 300});
        base->gameObject()->AddComponent<Image>();
        handle = Centered(base, "Handle", {0, 0}, {120, 120});
        handle->gameObject()->AddComponent<Image>();
        // The stick sits on the area, not on the base it shows and hides, so its own object stays
        // active while the base is off.
        stick = area->gameObject()->AddComponent<FloatingJoystick>();
        stick->background = base;
        stick->handle = handle;
        // Runs a frame once background and handle are set; the first test expects the base to be
        // hidden by then.
        Step();
    }
    FloatingJoystick* stick = nullptr;
    RectTransform* handle = nullptr;
    // Lies in the lower half, since 1500 is below the middle at 960, and leaves 150 pixels or more
    // to the sides and bottom of the screen.
    const glm::vec2 down{300, 1500};
};

TEST_F(JoystickTest, BaseAppearsUnderTheFingerAndHidesOnRelease) {
    EXPECT_FALSE(stick->background->gameObject()->activeSelf());
    Press(down);
    ASSERT_TRUE(stick->background->gameObject()->activeSelf());
    const glm::vec2 centre = Ui::ScreenCenterOf(*stick->background.Get());
    EXPECT_NEAR(centre.x, down.x, 0.01f);
    EXPECT_NEAR(centre.y, down.y, 0.01f);
    EXPECT_EQ(stick->direction(), glm::vec2(0, 0));
    Release(down);
    EXPECT_FALSE(stick->background->gameObject()->activeSelf());
}

TEST_F(JoystickTest, AxesFollowTheFingerClampedToTheRadius) {
    struct Case {
        glm::vec2 move;  // screen pixels from where the finger went down
        glm::vec2 want;  // right and up positive
    };
    // Offsets are divided by the radius of 150, so 75 reads 0.5 and 3 reads 0.02. Moving up is
    // negative on screen but positive on the axis. The offset {300, 300} is about 424 long and is
    // cut to length 1 along its own direction, not per axis, hence 0.7071 rather than 1.
    const Case cases[] = {
        {{75, 0}, {0.5f, 0}}, {{-150, 0}, {-1, 0}}, {{0, -75}, {0, 0.5f}}, {{600, 0}, {1, 0}}, {{300, 300}, {0.7071f, -0.7071f}},
        {{3, 0}, {0.02f, 0}},  // below the drag threshold, still read
    };
    Press(down);
    for (const Case& c : cases) {
        // Each move is measured from the press point, not from the previous case, so the cases do
        // not add up.
        MoveTo(down + c.move);
        EXPECT_NEAR(stick->horizontal(), c.want.x, 1e-3f) << c.move.x << "," << c.move.y;
        EXPECT_NEAR(stick->vertical(), c.want.y, 1e-3f) << c.move.x << "," << c.move.y;
        // The handle travels the clamped distance: 75 units for an axis of 0.5 and 150 for the
        // cases beyond the radius.
        EXPECT_NEAR(glm::length(handle->anchoredPosition), glm::length(c.want) * 150.0f, 0.05f);
    }
    Release(down);
    EXPECT_EQ(stick->direction(), glm::vec2(0, 0));
    EXPECT_EQ(handle->anchoredPosition, glm::vec2(0, 0));
}

TEST_F(JoystickTest, ResetInputZeroesAndRecentresWhileHeld) {
    Press(down);
    MoveTo(down + glm::vec2(100, 0));
    // 100 / 150 is about 0.67, which proves the stick was steering before the reset.
    ASSERT_GT(stick->horizontal(), 0.5f);
    stick->ResetInput();
    EXPECT_EQ(stick->direction(), glm::vec2(0, 0));
    EXPECT_EQ(handle->anchoredPosition, glm::vec2(0, 0));
    EXPECT_FALSE(stick->isHeld());
    // No Release was sent, so this is still the finger from before the reset; 140 pixels would
    // read about 0.93 if it were followed.
    MoveTo(down + glm::vec2(140, 0));
    EXPECT_EQ(stick->direction(), glm::vec2(0, 0)) << "the old finger no longer steers";
}

TEST_F(JoystickTest, DeadZoneReadsAsZero) {
    stick->deadZone = 0.2f;
    Press(down);
    MoveTo(down + glm::vec2(20, 0));
    // 20 / 150 is about 0.13, inside the dead zone of 0.2.
    EXPECT_EQ(stick->direction(), glm::vec2(0, 0));
    MoveTo(down + glm::vec2(60, 0));
    // Beyond the dead zone the value is passed on unscaled: 60 / 150 = 0.4, where stretching the
    // remaining range would give 0.25.
    EXPECT_NEAR(stick->horizontal(), 0.4f, 1e-3f);
}

}  // namespace

namespace {
using namespace engine;

TEST_F(JoystickTest, FixedBaseStaysAndSteersFromItsCentre) {
    stick->floatingBase = false;
    stick->hideWhenReleased = false;
    // SetUp has already run a frame with the default settings and left the base hidden, so it must
    // be shown again.
    stick->Show(true);
    const glm::vec2 centre = Ui::ScreenCenterOf(*stick->background.Get());
    // The press lands 75 pixels right of the base's centre, and no move follows before the axis is
    // read.
    Press(centre + glm::vec2(75, 0));
    EXPECT_NEAR(stick->horizontal(), 0.5f, 1e-3f) << "the first touch already steers";
    const glm::vec2 still = Ui::ScreenCenterOf(*stick->background.Get());
    EXPECT_NEAR(still.x, centre.x, 1e-3f);
    EXPECT_NEAR(still.y, centre.y, 1e-3f);
    Release(centre);
    EXPECT_TRUE(stick->background->gameObject()->activeSelf()) << "a fixed stick stays shown";
}

}  // namespace

namespace {
using namespace engine;

TEST_F(JoystickTest, KeysSteerUntilAFingerTakesOver) {
    Input::FeedKey(Key::D, true);
    Input::FeedKey(Key::W, true);
    Step();
    // Two keys at once give a diagonal of length 1, not (1, 1), so keys steer no faster than a
    // finger at the rim.
    EXPECT_NEAR(stick->horizontal(), std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(stick->vertical(), std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(glm::length(handle->anchoredPosition), 150.0f, 0.05f) << "the handle shows the keys";
    Press(down);
    MoveTo(down + glm::vec2(-75, 0));
    // D and W are still down here, so a mix of both sources would show up in either axis.
    EXPECT_NEAR(stick->horizontal(), -0.5f, 1e-3f) << "the finger wins while it holds";
    EXPECT_NEAR(stick->vertical(), 0.0f, 1e-3f);
    Release(down);
    Input::FeedKey(Key::D, false);
    Input::FeedKey(Key::W, false);
    // The keys go up after the finger, and a frame must run before the stick is expected to read
    // zero.
    Step();
    EXPECT_EQ(stick->direction(), glm::vec2(0, 0));
    stick->keyAction = "";
    Input::FeedKey(Key::A, true);
    Step();
    EXPECT_EQ(stick->direction(), glm::vec2(0, 0)) << "a touch-only stick ignores keys";
}

}  // namespace
