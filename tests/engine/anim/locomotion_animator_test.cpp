// The locomotion driver: moving and standing pick the states, with a dead band, and it can feed
// controller parameters instead.
#include "anim_fixture.h"
#include "engine/anim/locomotion_animator.h"
#include "engine/core/prefab.h"
#include "engine/json/json.h"

namespace anim_test {
namespace {

class Locomotion : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        driver = root->AddComponent<engine::LocomotionAnimator>();
        driver->movingState = "run";
        driver->idleState = "rest";
        // Layer 1 alone is driven, which leaves layer 0 as a control that should stay in its own
        // state.
        driver->layers = {1};
    }
    // Moves the unit across the ground at `speed` m/s for `seconds`.
    void Walk(float speed, float seconds, float dt = 0.05f) {
        // Rounds the step count because the float quotient can land just under a whole number: 0.5
        // s at 0.05 s is 10 frames, and truncation could lose one. A speed of 0 still runs the
        // frames, so the driver gets time to notice the unit standing.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i) {
            root->transform().SetPosition(root->transform().position() + glm::vec3(speed * dt, 0, 0));
            // The move comes before the frame, so the driver finds speed * dt of new travel each
            // time it measures.
            engine::Engine::Current()->Frame(dt);
        }
    }
    engine::LocomotionAnimator* driver = nullptr;
};

TEST_F(Locomotion, MovingRunsTheChosenLayersAndStandingReturnsToIdle) {
    Walk(0.0f, 0.2f);
    EXPECT_EQ(animator->GetCurrentStateName(1), "rest");
    Walk(3.0f, 0.5f);
    EXPECT_TRUE(driver->moving());
    EXPECT_NEAR(driver->measuredSpeed(), 3.0f, 0.2f);
    EXPECT_EQ(animator->GetCurrentStateName(1), "run");
    EXPECT_EQ(animator->GetCurrentStateName(0), "rest") << "layer 0 is not in the driver's list";
    Walk(0.0f, 0.5f);
    EXPECT_FALSE(driver->moving());
    EXPECT_EQ(animator->GetCurrentStateName(1), "rest");
}

TEST_F(Locomotion, SpeedsInsideTheDeadBandKeepTheCurrentState) {
    // With a start speed of 1.0, 0.8 m/s is too slow to start from rest but lies above the
    // stopping point of 0.5, so the same speed is expected to give "rest" first and "run" later.
    // 0.2 is below both limits.
    driver->startSpeed = 1.0f;
    Walk(0.8f, 0.5f);
    EXPECT_EQ(animator->GetCurrentStateName(1), "rest") << "below the start speed";
    Walk(2.0f, 0.5f);
    ASSERT_EQ(animator->GetCurrentStateName(1), "run");
    Walk(0.8f, 0.5f);
    EXPECT_EQ(animator->GetCurrentStateName(1), "run") << "above half the start speed it keeps running";
    Walk(0.2f, 0.5f);
    EXPECT_EQ(animator->GetCurrentStateName(1), "rest");
}

TEST_F(Locomotion, RunStateIsEnteredOnceNotRestartedEveryFrame) {
    Walk(3.0f, 1.0f);
    ASSERT_EQ(animator->GetCurrentStateName(1), "run");
    // A restart each frame would keep the run's time near zero.
    EXPECT_GT(animator->GetNormalizedTime(1), 0.5f);
}

TEST_F(Locomotion, FeedsParametersForControllersWithTransitions) {
    // With the driver's own fades off, a state change has to come from the controller's
    // transitions. That is why "walk" is expected below and not the driver's movingState, "run".
    driver->crossFade = false;
    driver->movingParameter = "Running";
    driver->speedParameter = "Speed";
    Walk(2.0f, 0.5f);
    EXPECT_TRUE(animator->GetBool("Running"));
    EXPECT_NEAR(animator->GetFloat("Speed"), 2.0f, 0.2f);
    // The fixture's controller goes rest -> walk on Running and Speed > 0.5.
    EXPECT_EQ(animator->GetCurrentStateName(1), "walk");
    Walk(0.0f, 0.5f);
    EXPECT_FALSE(animator->GetBool("Running"));
    EXPECT_EQ(animator->GetCurrentStateName(1), "rest");
}

TEST_F(Locomotion, VerticalMovementIsNotRunning) {
    for (int i = 0; i < 10; ++i) {
        // 0.3 m in a 0.05 s frame is 6 m/s, twice the fastest walk in these tests, yet all of it
        // is vertical.
        root->transform().SetPosition(root->transform().position() + glm::vec3(0, 0.3f, 0));
        engine::Engine::Current()->Frame(0.05f);
    }
    EXPECT_FALSE(driver->moving());
    EXPECT_EQ(animator->GetCurrentStateName(1), "rest");
}

}  // namespace
}  // namespace anim_test

namespace anim_test {
namespace {

// Built on AnimFixture and not Locomotion, so the driver's settings come from the document and not
// from SetUp.
TEST_F(AnimFixture, LocomotionFieldsReadFromADocument) {
    engine::GameObject* unit = engine::BuildFromDocument(std::make_shared<engine::Json>(Doc(R"({
        "name": "Walker", "components": [
          {"type": "Animator", "controller": "T/Controller"},
          {"type": "LocomotionAnimator", "layers": [1], "idleState": "rest", "movingState": "run", "startSpeed": 0.8,
           "movingParameter": "Running"}],
        "children": [{"name": "Leg"}]})")));
    ASSERT_TRUE(unit);
    auto* driver = unit->GetComponent<engine::LocomotionAnimator>();
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->layers, std::vector<int>{1});
    EXPECT_EQ(driver->idleState, "rest");
    EXPECT_FLOAT_EQ(driver->startSpeed, 0.8f);
    EXPECT_EQ(driver->movingParameter, "Running");
    for (int i = 0; i < 10; ++i) {
        // 0.1 m in 0.05 s is 2 m/s, well over the document's startSpeed of 0.8.
        unit->transform().SetPosition(unit->transform().position() + glm::vec3(0.1f, 0, 0));
        engine::Engine::Current()->Frame(0.05f);
    }
    auto* animator = unit->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->GetCurrentStateName(1), "run");
    EXPECT_TRUE(animator->GetBool("Running"));
}

}  // namespace
}  // namespace anim_test
