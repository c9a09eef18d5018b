#pragma once
// A running engine with tweens installed, stepped at 60 frames a second.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace engine::test {

constexpr float kFrame = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { InstallTweens(engine_); }
    ~TweenTest() override { Time::SetTimeScale(1.0f); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.Frame(kFrame);
    }
    // Frames needed for `seconds` at 60 a second, rounded to the nearest frame.
    static int FramesFor(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

    GameObject* Make(const char* name = "target", glm::vec3 position = glm::vec3(0.0f)) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(position);
        return g;
    }

    Engine engine_;
};

inline void ExpectNear(glm::vec3 expected, glm::vec3 actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

}  // namespace engine::test
