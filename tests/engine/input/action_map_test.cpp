/*
 * Checks that named two-axis actions turn keys and gamepad sticks into one direction vector no
 * longer than 1. Raw input is fed to the static Input class, keys take effect with the next engine
 * frame, and the tests then read the action by name. InstallInput ties input to the engine and
 * puts the default actions back, so it runs before each test.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/input/action_map.h"
#include "engine/input/input.h"

namespace {
using namespace engine;

class ActionMapTest : public ::testing::Test {
protected:
    void SetUp() override { InstallInput(engine); }
    // Makes the listed keys the only ones held: the others are released first, so nothing carries
    // over from the case before. The frame at the end is needed because fed keys are not visible
    // until then.
    void Hold(std::initializer_list<Key> keys) {
        for (int k = 1; k < static_cast<int>(Key::Count); ++k) Input::FeedKey(static_cast<Key>(k), false);
        for (Key k : keys) Input::FeedKey(k, true);
        engine.Frame(1.0f / 60.0f);
    }
    Engine engine;
};

TEST_F(ActionMapTest, MoveFromKeysIsNormalised) {
    struct Case {
        std::initializer_list<Key> keys;
        glm::vec2 want;
    };
    // About 0.7071 on each axis, which gives a diagonal the length 1 instead of 1.414.
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {{}, {0, 0}},
        {{Key::W}, {0, 1}},
        {{Key::S}, {0, -1}},
        {{Key::A}, {-1, 0}},
        {{Key::Right}, {1, 0}},
        {{Key::W, Key::D}, {d, d}},
        {{Key::Up, Key::Left}, {-d, d}},
        {{Key::A, Key::D}, {0, 0}},       // opposite keys cancel
        {{Key::W, Key::Up}, {0, 1}},      // two bindings of one direction do not add
    };
    for (const Case& c : cases) {
        Hold(c.keys);
        const glm::vec2 v = InputActions::ReadAxis2D("Move");
        EXPECT_NEAR(v.x, c.want.x, 1e-5f);
        EXPECT_NEAR(v.y, c.want.y, 1e-5f);
    }
}

TEST_F(ActionMapTest, MoveFromTheLeftStickHasADeadZoneAndYUp) {
    // Only pad 1 is connected, so "Move" must not depend on the pad in slot 0.
    Input::FeedGamepadConnected(1, true);
    struct Case {
        glm::vec2 stick;  // as the pad reports: y positive down
        glm::vec2 want;
    };
    // Beyond the dead zone the length is rescaled: (0.575 - 0.15) / (1 - 0.15) = 0.5. A corner of
    // (1,1) is longer than 1 and is cut back to length 1, and y changes sign so that up is
    // positive.
    const Case cases[] = {
        {{0.1f, 0.0f}, {0, 0}},
        {{1.0f, 0.0f}, {1, 0}},
        {{0.0f, -1.0f}, {0, 1}},
        {{0.575f, 0.0f}, {0.5f, 0}},  // half way between the dead zone (0.15) and full
        {{1.0f, 1.0f}, {std::sqrt(0.5f), -std::sqrt(0.5f)}},
    };
    for (const Case& c : cases) {
        // Axis values are readable at once, so no frame is stepped here.
        Input::FeedGamepadAxis(1, GamepadAxis::LeftX, c.stick.x);
        Input::FeedGamepadAxis(1, GamepadAxis::LeftY, c.stick.y);
        const glm::vec2 v = InputActions::ReadAxis2D("Move");
        EXPECT_NEAR(v.x, c.want.x, 1e-4f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(v.y, c.want.y, 1e-4f) << c.stick.x << "," << c.stick.y;
    }
}

TEST_F(ActionMapTest, KeysAndStickTogetherStayWithinLengthOne) {
    Input::FeedGamepadConnected(0, true);
    Input::FeedGamepadAxis(0, GamepadAxis::LeftX, 1.0f);
    // Key and stick both point right; simply added they would give 2.
    Hold({Key::D});
    EXPECT_NEAR(glm::length(InputActions::ReadAxis2D("Move")), 1.0f, 1e-5f);
}

TEST_F(ActionMapTest, CustomActionsAndUnknownNames) {
    Axis2DBinding aim;
    aim.up = {Key::I};
    aim.leftStick = false;
    aim.rightStick = true;
    InputActions::DefineAxis2D("Aim", aim);
    Hold({Key::I, Key::W});
    EXPECT_EQ(InputActions::ReadAxis2D("Aim"), glm::vec2(0, 1));
    EXPECT_EQ(InputActions::ReadAxis2D("Nothing"), glm::vec2(0, 0));
    InstallInput(engine);  // a new run starts from the defaults
    EXPECT_EQ(InputActions::ReadAxis2D("Aim"), glm::vec2(0, 0));
}

}  // namespace

namespace {
using namespace engine;

TEST_F(ActionMapTest, AWalkerActionOnWasdAndTheStickFollowsItsOwnersLife) {
    // As a screen defines it: "Move" of the "PlayerMove" map, keys W A S D and the left stick only.
    Axis2DBinding walk;
    walk.up = {Key::W};
    walk.down = {Key::S};
    walk.left = {Key::A};
    walk.right = {Key::D};
    InputActions::DefineAxis2D("PlayerMove/Move", walk);
    // The up arrow drives the default "Move", so a zero here shows that a newly defined action
    // does not inherit those keys.
    Hold({Key::Up});
    EXPECT_EQ(InputActions::ReadAxis2D("PlayerMove/Move"), glm::vec2(0, 0)) << "arrows are not bound here";
    Hold({Key::S});
    EXPECT_EQ(InputActions::ReadAxis2D("PlayerMove/Move"), glm::vec2(0, -1));
    // S stays held from here on and no frame is stepped: disabling acts on the very next read, and
    // enabling again picks the held key up without a new press.
    InputActions::SetEnabled("PlayerMove/Move", false);
    EXPECT_FALSE(InputActions::IsEnabled("PlayerMove/Move"));
    EXPECT_EQ(InputActions::ReadAxis2D("PlayerMove/Move"), glm::vec2(0, 0)) << "disabled with its walker";
    EXPECT_EQ(InputActions::ReadAxis2D("Move"), glm::vec2(0, -1)) << "other actions go on";
    InputActions::SetEnabled("PlayerMove/Move", true);
    EXPECT_EQ(InputActions::ReadAxis2D("PlayerMove/Move"), glm::vec2(0, -1));
    InputActions::SetEnabled("Nothing", true);
    EXPECT_FALSE(InputActions::IsDefined("Nothing")) << "switching an unknown name defines nothing";
}

}  // namespace
