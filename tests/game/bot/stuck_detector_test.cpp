// Stuck handling: no progress while walking gives sidesteps to alternating sides; progress or
// standing never does.
#include "bot/stuck_detector.h"

#include <gtest/gtest.h>

namespace {
using Brasswick::StuckDetector;

constexpr float kDt = 0.1f;
const glm::vec2 kForward{0, 1};

// Steps the detector with the squad held at `at` for `seconds`; returns the last steer.
glm::vec2 HoldStill(StuckDetector& d, glm::vec3 at, glm::vec2 wanted, float seconds) {
    glm::vec2 out = wanted;
    for (float t = 0; t < seconds - 1e-4f; t += kDt) out = d.Steer(at, wanted, kDt);
    return out;
}

// Steps with the squad held still until a sidestep begins; returns its direction (zero if none
// began within `seconds`) and how long it took.
glm::vec2 UntilSidestep(StuckDetector& d, glm::vec3 at, glm::vec2 wanted, float seconds, float& took) {
    took = 0;
    while (took < seconds) {
        const glm::vec2 out = d.Steer(at, wanted, kDt);
        took += kDt;
        if (d.sidestepping()) return out;
    }
    return glm::vec2(0);
}

TEST(StuckDetector, NoProgressWhileWalkingSidestepsToOneSideThenTheOther) {
    StuckDetector d;
    float took = 0;
    const glm::vec2 first = UntilSidestep(d, {0, 0, 0}, kForward, 5.0f, took);
    ASSERT_TRUE(d.sidestepping());
    EXPECT_NEAR(took, 1.5f, 0.15f);  // the window
    EXPECT_LT(first.x, -0.5f);       // left of forward (+z) is -x
    EXPECT_GT(first.y, 0.0f);        // leaning forward, round the obstacle

    // The sidestep lasts a moment, then the wanted direction is tried again.
    const glm::vec2 during = d.Steer({0, 0, 0}, kForward, kDt);
    EXPECT_EQ(during, first);
    for (int i = 0; i < 12 && d.sidestepping(); ++i) d.Steer({0, 0, 0}, kForward, kDt);
    EXPECT_FALSE(d.sidestepping());
    EXPECT_EQ(d.Steer({0, 0, 0}, kForward, kDt), kForward);

    // Still stuck: the next sidestep goes to the other side.
    const glm::vec2 second = UntilSidestep(d, {0, 0, 0}, kForward, 5.0f, took);
    ASSERT_TRUE(d.sidestepping());
    EXPECT_GT(second.x, 0.5f);
    EXPECT_EQ(d.sidesteps(), 2);
}

TEST(StuckDetector, ProgressNeverTriggersASidestep) {
    StuckDetector d;
    glm::vec3 at{0, 0, 0};
    for (int i = 0; i < 100; ++i) {
        at.z += 0.5f * kDt;  // half a unit per second: slow, but moving
        EXPECT_EQ(d.Steer(at, kForward, kDt), kForward) << "step " << i;
    }
    EXPECT_EQ(d.sidesteps(), 0);
}

TEST(StuckDetector, StandingStillIsNotBeingStuck) {
    StuckDetector d;
    EXPECT_EQ(HoldStill(d, {3, 0, 3}, glm::vec2(0), 10.0f), glm::vec2(0));
    EXPECT_EQ(d.sidesteps(), 0);
    // Walking again starts a fresh window: no sidestep at once.
    EXPECT_EQ(d.Steer({3, 0, 3}, kForward, kDt), kForward);
}

TEST(StuckDetector, StandingEndsASidestep) {
    StuckDetector d;
    float took = 0;
    UntilSidestep(d, {0, 0, 0}, kForward, 5.0f, took);
    ASSERT_TRUE(d.sidestepping());
    EXPECT_EQ(d.Steer({0, 0, 0}, glm::vec2(0), kDt), glm::vec2(0));
    EXPECT_FALSE(d.sidestepping());
}

}  // namespace
