// SDL's events as the input module sees them: keys, mouse, fingers and a game controller (SDL's
// virtual controller stands in for a plugged-in pad).
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/device.h"
#include "engine/core/engine.h"
#include "engine/input/action_map.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input_adapter.h"

namespace {
using namespace engine;

// Feeds hand-made SDL events straight to the adapter, then steps the engine and reads the result
// from Input. Only the virtual controller test goes through SDL's own event queue.
class SdlAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL gives finger positions as fractions of the window, so the adapter needs a known size
        // to turn them into pixels.
        Device::SetScreenSize(1080, 1920);
        InstallInput(engine);
    }
    void Step() { engine.Frame(1.0f / 60.0f); }
    static void Send(const SDL_Event& e) { HandleSdlEvent(&e); }
    // The event starts zeroed, so fields not set here hold no stray values; x and y run from 0 to
    // 1.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    Engine engine;
};

TEST_F(SdlAdapterTest, KeysArriveByScancodeAndRepeatsAreDropped) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // Only the scancode is filled in, so the key is recognised by its place on the keyboard, not
    // by the layout's character.
    e.key.keysym.scancode = SDL_SCANCODE_W;
    Send(e);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::W));
    EXPECT_EQ(InputActions::ReadAxis2D("Move"), glm::vec2(0, 1));
    e.key.repeat = 1;
    Send(e);
    Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::W)) << "a held key's repeats are not new presses";
    e.type = SDL_KEYUP;
    // The same event struct is reused, so the repeat mark must go before the F11 press below,
    // which would otherwise be dropped as a repeat.
    e.key.repeat = 0;
    Send(e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_F11;
    Send(e);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_TRUE(Input::FullscreenWanted());
}

TEST_F(SdlAdapterTest, MouseButtonsBecomeThePointerZeroAndTouchMiceAreIgnored) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 100;
    e.button.y = 200;
    Send(e);
    e.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a finger: the finger itself comes too
    e.button.button = SDL_BUTTON_LEFT;
    Send(e);
    Step();
    const auto events = Input::PointerEventsThisFrame();
    // Two events were sent but only the right button's remains; letting SDL's touch mouse through
    // would make a tap count twice.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].pointerId, kMousePointerId);
    EXPECT_EQ(events[0].button, PointerButton::Secondary);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    EXPECT_EQ(events[0].position, glm::vec2(100, 200));
}

TEST_F(SdlAdapterTest, FingersGetSmallIdsInPixelsAndFreedIdsAreReused) {
    // Finger 7001 gets id 1 and 9002 gets id 2; lifting 7001 frees id 1 for 4003. The motion of
    // the unknown finger 5555 is dropped, which leaves four events.
    Send(Finger(SDL_FINGERDOWN, 7001, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 9002, 0.1f, 0.9f));
    Send(Finger(SDL_FINGERUP, 7001, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 4003, 0.2f, 0.2f));
    Send(Finger(SDL_FINGERMOTION, 5555, 0.3f, 0.3f));  // a finger never seen going down
    Step();
    const auto events = Input::PointerEventsThisFrame();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].pointerId, 1);
    // 0.5 of 1080 is 540, and 0.25 of 1920 is 480.
    EXPECT_EQ(events[0].position, glm::vec2(540, 480));
    EXPECT_EQ(events[1].pointerId, 2);
    EXPECT_EQ(events[2].pointerId, 1);
    EXPECT_EQ(events[2].phase, PointerPhase::Up);
    EXPECT_EQ(events[3].pointerId, 1) << "the lifted finger's id is free again";
}

TEST_F(SdlAdapterTest, VirtualGameControllerDrivesThePadAndTheMoveAction) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    // The pad is attached before this call, so it is opened here while its device-added event
    // still waits in the queue.
    OpenConnectedGamepads();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Send(e);  // the device-added event: already open, not twice
    EXPECT_TRUE(Input::GamepadConnected(0));

    // 32767 is the largest value of an SDL axis and maps to 1.0.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    // Values set on a virtual joystick take effect with the update, which also queues the events
    // that the loop below passes on.
    SDL_JoystickUpdate();
    SDL_GameControllerUpdate();
    while (SDL_PollEvent(&e)) Send(e);
    Step();
    EXPECT_NEAR(Input::GetGamepadAxis(0, GamepadAxis::LeftX), 1.0f, 1e-4f);
    EXPECT_TRUE(Input::GetGamepadButtonDown(0, GamepadButton::South));
    EXPECT_NEAR(InputActions::ReadAxis2D("Move").x, 1.0f, 1e-4f);

    // The release gets its own frame, so that it shows as an up edge after the earlier down edge.
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickUpdate();
    while (SDL_PollEvent(&e)) Send(e);
    Step();
    EXPECT_TRUE(Input::GetGamepadButtonUp(0, GamepadButton::South));

    SDL_JoystickClose(stick);
    // Detaching queues a removal event; once that is handled, the pad counts as disconnected
    // without another frame.
    SDL_JoystickDetachVirtual(index);
    while (SDL_PollEvent(&e)) Send(e);
    EXPECT_FALSE(Input::GamepadConnected(0)) << "unplugged";
    // Balances the SDL_InitSubSystem call above, as SDL counts the users of a subsystem.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
