/*
 * Checks the frame-based state of keys, pointers and gamepads. Fed key, pointer and button events
 * are queued, and engine.Frame turns them into "went down", "is held" and "went up" answers that
 * stay fixed until the next frame. Gamepad connection and axis values are the exception and can be
 * read straight after feeding.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace {
using namespace engine;

class InputTest : public ::testing::Test {
protected:
    // Input must be installed on this engine before the first Step, or frames would not take up
    // the fed events.
    void SetUp() override { InstallInput(engine); }
    void Step() { engine.Frame(1.0f / 60.0f); }
    Engine engine;
};

TEST_F(InputTest, KeyIsDownForOneFrameHeldUntilReleasedThenUpForOneFrame) {
    Input::FeedKey(Key::Space, true);
    EXPECT_FALSE(Input::GetKey(Key::Space)) << "fed input waits for the next frame";
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    Input::FeedKey(Key::Space, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(Key::Space));
}

TEST_F(InputTest, TapWithinOneFrameStillCountsAsDownAndUp) {
    Input::FeedKey(Key::Enter, true);
    Input::FeedKey(Key::Enter, false);
    // Press and release fall into one frame, so both edges must be reported although the key ends
    // up not held. Looking at the final state alone would lose the tap.
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Enter));
    EXPECT_TRUE(Input::GetKeyUp(Key::Enter));
    EXPECT_FALSE(Input::GetKey(Key::Enter));
}

TEST_F(InputTest, F11TogglesTheFullScreenWishOncePerPress) {
    EXPECT_FALSE(Input::FullscreenWanted());
    Input::FeedKey(Key::F11, true);
    Step();
    EXPECT_TRUE(Input::FullscreenWanted());
    // The toggle is a one-time signal that the first call uses up, while the wish itself stays set
    // until the next press.
    EXPECT_TRUE(Input::ConsumeFullscreenToggle());
    EXPECT_FALSE(Input::ConsumeFullscreenToggle());
    Step();
    EXPECT_TRUE(Input::FullscreenWanted()) << "holding the key does not toggle again";
    // A release and a new press in the same frame count as a fresh press, so the wish flips back
    // to false.
    Input::FeedKey(Key::F11, false);
    Input::FeedKey(Key::F11, true);
    Step();
    EXPECT_FALSE(Input::FullscreenWanted());
}

TEST_F(InputTest, PointersKeepPositionAndPressUntilLifted) {
    Input::FeedPointer(2, PointerPhase::Down, 100, 200);
    Input::FeedPointer(2, PointerPhase::Move, 110, 210);
    Step();
    // Down and Move are kept as two separate events, in contrast to Pointers(), which holds just
    // the latest position of each pointer.
    ASSERT_EQ(Input::PointerEventsThisFrame().size(), 2u);
    bool found = false;
    for (const auto& p : Input::Pointers())
        if (p.pointerId == 2) {
            found = true;
            EXPECT_TRUE(p.pressed);
            EXPECT_EQ(p.position, glm::vec2(110, 210));
        }
    EXPECT_TRUE(found);
    Input::FeedPointer(2, PointerPhase::Up, 110, 210);
    // The first step delivers the Up event; the second has no events left, and by then the pointer
    // is gone from the list.
    Step();
    Step();
    EXPECT_TRUE(Input::PointerEventsThisFrame().empty());
    for (const auto& p : Input::Pointers()) EXPECT_NE(p.pointerId, 2) << "a lifted touch is forgotten";
}

TEST_F(InputTest, GamepadButtonsAndAxesNeedAConnectedPad) {
    // No pad is connected yet, so the axis has to read 0 in spite of the value fed.
    Input::FeedGamepadAxis(0, GamepadAxis::LeftX, 0.5f);
    EXPECT_EQ(Input::GetGamepadAxis(0, GamepadAxis::LeftX), 0.0f);
    Input::FeedGamepadConnected(0, true);
    Input::FeedGamepadAxis(0, GamepadAxis::LeftX, 1.7f);
    EXPECT_EQ(Input::GetGamepadAxis(0, GamepadAxis::LeftX), 1.0f) << "clamped";
    Input::FeedGamepadButton(0, GamepadButton::South, true);
    Step();
    EXPECT_TRUE(Input::GetGamepadButtonDown(0, GamepadButton::South));
    Step();
    EXPECT_FALSE(Input::GetGamepadButtonDown(0, GamepadButton::South));
    EXPECT_TRUE(Input::GetGamepadButton(0, GamepadButton::South));
    // Unplugging clears the held South button at once, without a frame and without a release being
    // fed.
    Input::FeedGamepadConnected(0, false);
    EXPECT_FALSE(Input::GetGamepadButton(0, GamepadButton::South));
}

}  // namespace
