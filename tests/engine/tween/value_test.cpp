/*
 * Checks tweens that read and write plain values through a getter and a setter instead of driving
 * a transform. The lambdas capture test locals by reference, so each tween has to finish or be
 * stopped before its test returns. Most checks come in pairs, at 15 frames for the halfway value
 * and at 30 for the end of a 0.5 s tween.
 */
#include <glm/gtc/quaternion.hpp>

#include "tween_fixture.h"

namespace engine::test {
namespace {

TEST_F(TweenTest, GenericTweensOfEachValueType) {
    float f = 1.0f;
    glm::vec2 v2{0.0f};
    glm::vec3 v3{1.0f};
    glm::vec4 colour{1, 0, 0, 1};
    // The quaternion constructor takes w first, so this is no rotation.
    glm::quat q{1, 0, 0, 0};
    const glm::quat qEnd = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));

    Tween::To([&] { return f; }, [&](float x) { f = x; }, 3.0f, 0.5f).SetEase(Ease::Linear);
    Tween::To([&] { return v2; }, [&](glm::vec2 x) { v2 = x; }, glm::vec2(2, 4), 0.5f).SetEase(Ease::Linear);
    Tween::To([&] { return v3; }, [&](glm::vec3 x) { v3 = x; }, glm::vec3(-1), 0.5f).SetEase(Ease::Linear);
    Tween::To([&] { return colour; }, [&](glm::vec4 x) { colour = x; }, glm::vec4(0, 0, 1, 0), 0.5f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return q; }, [&](glm::quat x) { q = x; }, qEnd, 0.5f).SetEase(Ease::Linear);
    Step(15);
    // Halfway values are plain averages: 1 to 3 gives 2, 1 to -1 gives 0, and the quaternion has
    // turned 45 of its 90 degrees.
    EXPECT_NEAR(2.0f, f, 1e-4f);
    EXPECT_NEAR(1.0f, v2.x, 1e-4f);
    EXPECT_NEAR(2.0f, v2.y, 1e-4f);
    ExpectNear(glm::vec3(0.0f), v3);
    EXPECT_NEAR(0.5f, colour.r, 1e-4f);
    EXPECT_NEAR(0.5f, colour.b, 1e-4f);
    EXPECT_NEAR(0.5f, colour.a, 1e-4f);
    EXPECT_NEAR(45.0f, glm::degrees(glm::angle(q)), 0.01f);
    Step(15);
    EXPECT_EQ(3.0f, f);
    EXPECT_EQ(glm::vec2(2, 4), v2);
    EXPECT_EQ(glm::vec3(-1), v3);
    EXPECT_EQ(glm::vec4(0, 0, 1, 0), colour);
    EXPECT_NEAR(1.0f, std::abs(glm::dot(qEnd, q)), 1e-6f);
    // Stricter than the dot product above, which also accepts -qEnd; for that the difference would
    // have length 2.
    EXPECT_NEAR(0.0f, glm::length(q - qEnd), 1e-6f);
}

TEST_F(TweenTest, RelativeGenericTweenAddsToTheStart) {
    glm::vec2 anchored{10, 20};
    Tween::To([&] { return anchored; }, [&](glm::vec2 x) { anchored = x; }, glm::vec2(5, -5), 0.25f).SetRelative();
    Step(15);
    EXPECT_EQ(glm::vec2(15, 15), anchored);
}

TEST_F(TweenTest, FadeColorChangesOnlyAlphaAndLeavesTheColourToOthers) {
    GameObject* image = Make("image");
    glm::vec4 colour{1, 1, 1, 1};
    auto get = [&] { return colour; };
    auto set = [&](glm::vec4 c) { colour = c; };
    Tween::FadeColor(image, get, set, 0.0f, 0.5f).SetEase(Ease::Linear);
    // Both tweens write the same colour. This setter keeps the current alpha, and the fade has to
    // read the current rgb each frame, or one would undo the other.
    Tween::To(image, TweenGetter<glm::vec3>([&] { return glm::vec3(colour); }),
              TweenSetter<glm::vec3>([&](glm::vec3 c) { colour = glm::vec4(c, colour.a); }), glm::vec3(0, 1, 0), 0.5f)
        .SetEase(Ease::Linear);
    Step(15);
    EXPECT_NEAR(0.5f, colour.a, 1e-4f);
    EXPECT_NEAR(0.5f, colour.r, 1e-4f);
    Step(15);
    EXPECT_EQ(glm::vec4(0, 1, 0, 0), colour);
    EXPECT_FALSE(Tween::IsTweening(image));
}

TEST_F(TweenTest, FadeStopsWithItsTarget) {
    GameObject* canvasGroup = Make("group");
    float alpha = 0.0f;
    Tween::Fade(canvasGroup, [&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    Step(15);
    EXPECT_NEAR(0.5f, alpha, 1e-4f);
    // The fade is bound to this object, so destroying it halfway freezes alpha at 0.5; the 15
    // frames after it would otherwise have brought it to 1.
    DestroyImmediate(canvasGroup);
    Step(15);
    EXPECT_NEAR(0.5f, alpha, 1e-4f);
}

}  // namespace
}  // namespace engine::test
