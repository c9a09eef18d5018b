// Bodies under gravity, forces and impulses by mass, kinematic bodies that follow their transform
// and push, and the collision callbacks between them.
#include "physics_fixture.h"

namespace {
using glm::vec3;

class Bodies : public PhysicsFixture {
protected:
    // The radius is 0.5, so a ball at rest on a floor whose top is at 0 has its centre at y 0.5,
    // the height the tests look for. The body joins an object whose collider is already enabled,
    // and mass is written after that.
    engine::Rigidbody* Ball(const std::string& name, vec3 position, float mass = 1.0f) {
        engine::SphereCollider* s = Sphere(name, position, 0.5f, false);
        auto* body = s->gameObject()->AddComponent<engine::Rigidbody>();
        body->mass = mass;
        return body;
    }
    // Must equal the frame length used by Step, as the expected speeds and falls are worked out
    // from it.
    static constexpr float kDt = 1.0f / 60.0f;
};

TEST_F(Bodies, AFreeBodyFallsAsGravityPredictsThenRestsOnTheFloor) {
    engine::Rigidbody* ball = Ball("Ball", {0, 20, 0});
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Step(30);
    // Stepped velocity then position: after n steps the fall is g dt^2 n (n + 1) / 2.
    const float n = 30;
    // For 30 steps this gives a fall of 1.267, while the smooth formula g t² / 2 gives 1.226. The
    // gap is wider than the tolerance, so the order of velocity and position updates matters here.
    EXPECT_NEAR(ball->transform().position().y, 20.0f - 9.81f * kDt * kDt * n * (n + 1) / 2, 0.01f);
    EXPECT_NEAR(ball->velocity().y, -9.81f * kDt * n, 0.01f);
    // Four more seconds; the whole drop of 19.5 takes about two, which leaves time to settle.
    Step(240);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(ball->velocity()), 0.0f, 0.05f);
}

// The simulation moves a body after the colliders were placed: the body's own shape and a trigger
// carried under its object must be where the body ended up, not where it began the step.
TEST_F(Bodies, CollidersOfAFallingBodyAreWhereItEndsEachStep) {
    engine::Rigidbody* ball = Ball("Ball", {0, 20, 0});
    engine::GameObject* sight = Object("Sight", {0, 0, 0});
    // Passing false keeps the local position, so Sight at zero lands on the ball's centre instead
    // of staying 20 below it.
    sight->transform().SetParent(&ball->transform(), false);
    // Inactive while the trigger is set up, as in Shape, so it is not enabled with a default
    // radius.
    sight->SetActive(false);
    auto* range = sight->AddComponent<engine::SphereCollider>();
    range->isTrigger = true;
    range->radius = 2.0f;
    sight->SetActive(true);
    auto* own = ball->gameObject()->GetComponent<engine::SphereCollider>();
    // Checked after each step, not just at the end. Even the first step moves the ball by 9.81 /
    // 3600, about 0.0027, so a collider one step behind would already exceed the tolerance.
    for (int step = 0; step < 30; ++step) {
        Step();
        const vec3 at = ball->transform().position();
        EXPECT_LT(glm::distance(own->bounds().center(), at), 1e-3f) << "step " << step;
        EXPECT_LT(glm::distance(range->bounds().center(), at), 1e-3f) << "step " << step;
    }
    EXPECT_LT(ball->transform().position().y, 19.0f);  // it did fall
}

TEST_F(Bodies, GravityCanBeTurnedOffPerBodyOrChangedForTheWorld) {
    engine::Rigidbody* floating = Ball("Floating", {0, 5, 0});
    floating->useGravity = false;
    engine::Rigidbody* falling = Ball("Falling", {5, 5, 0});
    Step(30);
    EXPECT_FLOAT_EQ(floating->transform().position().y, 5.0f);
    EXPECT_LT(falling->transform().position().y, 4.0f);

    engine::Physics::SetGravity({0, 9.81f, 0});
    EXPECT_EQ(engine::Physics::gravity(), vec3(0, 9.81f, 0));
    // After 30 steps the ball falls at about 4.9, and ten steps of upward gravity add only 1.6.
    // Clearing the speed lets it rise at once.
    falling->SetVelocity({0, 0, 0});
    const float before = falling->transform().position().y;
    Step(10);
    EXPECT_GT(falling->transform().position().y, before);
    // Turning gravity off on a body also covers gravity that is changed later for the world.
    EXPECT_FLOAT_EQ(floating->transform().position().y, 5.0f);
}

TEST_F(Bodies, ForcesAndImpulsesScaleWithMassAsTheirModeSays) {
    struct Case {
        engine::ForceMode mode;
        bool dependsOnMass;
        bool instant;  // felt before any step
    };
    // Force and Impulse are divided by mass, the other two are not; Impulse and VelocityChange act
    // at once, the other two during the next step.
    const Case cases[] = {{engine::ForceMode::Force, true, false},
                          {engine::ForceMode::Acceleration, false, false},
                          {engine::ForceMode::Impulse, true, true},
                          {engine::ForceMode::VelocityChange, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TearDown();
        SetUp();
        // Placed ten apart, so the balls cannot touch, and gravity is switched off: the push is
        // the only thing that changes their speed.
        engine::Rigidbody* light = Ball("Light", {0, 0, 0}, 1.0f);
        engine::Rigidbody* heavy = Ball("Heavy", {10, 0, 0}, 4.0f);
        for (engine::Rigidbody* b : {light, heavy}) b->useGravity = false;
        Step();
        // A push of 6 along x, once.
        light->AddForce({6, 0, 0}, c.mode);
        heavy->AddForce({6, 0, 0}, c.mode);
        if (c.instant) EXPECT_GT(light->velocity().x, 0.0f);
        else EXPECT_EQ(light->velocity().x, 0.0f);
        Step();
        // A force acts over one step: 6 / m * dt; an impulse changes velocity by 6 / m.
        const float expectedLight = c.instant ? 6.0f : 6.0f * kDt;
        EXPECT_NEAR(light->velocity().x, expectedLight, 1e-4f);
        EXPECT_NEAR(heavy->velocity().x, c.dependsOnMass ? expectedLight / 4.0f : expectedLight, 1e-4f);
        // A force is spent after its step; the body coasts on.
        Step();
        EXPECT_NEAR(light->velocity().x, expectedLight, 1e-4f);
    }
}

TEST_F(Bodies, AKinematicBodyFollowsItsTransformIgnoresGravityAndPushes) {
    engine::SphereCollider* paddle = Sphere("Paddle", {-3, 0.5f, 0}, 0.5f, false);
    auto* kinematic = paddle->gameObject()->AddComponent<engine::Rigidbody>();
    kinematic->isKinematic = true;
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    engine::Rigidbody* ball = Ball("Ball", {0, 0.5f, 0});
    // Time for the ball to settle, and for gravity to show if it wrongly acted on the paddle.
    Step(10);
    EXPECT_FLOAT_EQ(paddle->transform().position().y, 0.5f);
    // Sweep the paddle through the ball's place, a little each step.
    for (int i = 0; i < 60; ++i) {
        // Moves 0.1 per step, from -2.9 to 3.0. Steps this much smaller than the balls make the
        // paddle press against the ball instead of jumping past it.
        paddle->transform().SetPosition({-3.0f + 0.1f * static_cast<float>(i + 1), 0.5f, 0});
        Step();
    }
    EXPECT_NEAR(paddle->transform().position().x, 3.0f, 1e-4f);  // nothing pushed it back
    // The paddle ends at 3 and the two radii add up to 1, so a ball just touching it would be at
    // 4; 3.4 leaves room for some overlap.
    EXPECT_GT(ball->transform().position().x, 3.4f);              // pushed ahead of it
    EXPECT_GT(ball->velocity().x, 0.0f);
    // A kinematic body takes no impulses.
    kinematic->AddForce({0, 100, 0}, engine::ForceMode::Impulse);
    Step();
    EXPECT_FLOAT_EQ(paddle->transform().position().y, 0.5f);
}

TEST_F(Bodies, SwitchingToKinematicFreezesADropAndBackLetsItFall) {
    engine::Rigidbody* ball = Ball("Ball", {0, 10, 0});
    Step(20);
    ball->isKinematic = true;
    Step();
    // Read after the step that takes up the switch, so movement during that step is not held
    // against the freeze.
    const float held = ball->transform().position().y;
    Step(30);
    EXPECT_FLOAT_EQ(ball->transform().position().y, held);
    ball->isKinematic = false;
    Step(30);
    // Even from rest, 30 steps fall about 1.27, so the margin of 1 does not depend on whether the
    // earlier speed is kept.
    EXPECT_LT(ball->transform().position().y, held - 1.0f);
}

TEST_F(Bodies, ConstraintsFreezeTheChosenAxes) {
    engine::Rigidbody* ball = Ball("Ball", {0, 5, 0});
    // The flags combine with a bitwise or. Gravity stays on and there is no floor, so only the
    // frozen axis can hold the ball at 5.
    ball->constraints = engine::RigidbodyConstraints::kFreezePositionY | engine::RigidbodyConstraints::kFreezeRotation;
    ball->AddForce({3, 0, 2}, engine::ForceMode::VelocityChange);
    Step(30);
    EXPECT_NEAR(ball->transform().position().y, 5.0f, 1e-4f);
    // Half a second at 3 along x gives 1.5, and at 2 along z gives 1: the axes left free move as
    // usual.
    EXPECT_NEAR(ball->transform().position().x, 1.5f, 0.05f);
    EXPECT_NEAR(ball->transform().position().z, 1.0f, 0.05f);
}

TEST_F(Bodies, LandingAndLeavingGiveOneEnterAndOneExitWithTheContact) {
    engine::BoxCollider* floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    engine::Rigidbody* ball = Ball("Ball", {0, 2, 0});
    Log all;
    // StepAndTake clears the log on each call, so lines are gathered step by step. The ball lands
    // after about 33 of the 90 steps; the rest would reveal an enter repeated while it lies there.
    for (int i = 0; i < 90; ++i)
        for (const std::string& line : StepAndTake()) all.push_back(line);
    EXPECT_EQ(all, (Log{"Floor hit Ball", "Ball hit Floor"}));
    // Refers to an element inside the Listener's vector, so it is used only before the step that
    // appends the exit, which may move the elements.
    const engine::Collision& landing = ListenerOf(ball)->collisions.at(0);
    // The collision names the other object in gameObject and the listener's own collider in
    // thisCollider.
    EXPECT_EQ(landing.gameObject, floor->gameObject());
    EXPECT_EQ(landing.thisCollider, ball->gameObject()->GetComponent<engine::Collider>());
    // Stops the test here if there is no contact, because the next lines read the first one.
    ASSERT_GT(landing.contactCount, 0);
    EXPECT_NEAR(landing.GetContact(0).normal.y, 1.0f, 0.05f);  // from the floor towards the ball
    EXPECT_NEAR(landing.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_LT(landing.relativeVelocity.y, -1.0f);  // it was falling onto the floor
    // The floor hears of the same contact from its own side, with the normal reversed.
    EXPECT_NEAR(ListenerOf(floor)->collisions.at(0).GetContact(0).normal.y, -1.0f, 0.05f);

    // Lifts the ball straight out of contact; the next step must see that they have parted,
    // although no simulated motion separated them.
    ball->transform().SetPosition({0, 5, 0});
    EXPECT_EQ(StepAndTake(), (Log{"Floor unhit Ball", "Ball unhit Floor"}));
    // An exit has no contact points, so a handler must look at contactCount before reading one.
    EXPECT_EQ(ListenerOf(ball)->collisions.back().contactCount, 0);
}

TEST_F(Bodies, StaticAndKinematicSolidsDoNotReportCollisionsWithEachOther) {
    // Slider and Rock both sink 0.1 into the floor and overlap each other. None of the three is
    // moved by forces, so the overlaps stay silent.
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    engine::SphereCollider* slider = Sphere("Slider", {0, 0.4f, 0}, 0.5f, false);
    slider->gameObject()->AddComponent<engine::Rigidbody>()->isKinematic = true;
    Sphere("Rock", {0.5f, 0.4f, 0}, 0.5f, false);
    EXPECT_TRUE(StepAndTake(5).empty());
}

TEST_F(Bodies, ABodyKeepsItsVelocityAcrossADisableAndTakesItsShapeFromItsObject) {
    engine::Rigidbody* ball = Ball("Ball", {0, 0, 0});
    ball->useGravity = false;
    ball->SetVelocity({2, 0, 0});
    Step();
    // Disables the body only; the object and its collider stay active.
    ball->SetEnabled(false);
    const vec3 parked = ball->transform().position();
    Step(10);
    EXPECT_EQ(ball->transform().position(), parked);
    ball->SetEnabled(true);
    Step(30);
    EXPECT_NEAR(ball->velocity().x, 2.0f, 1e-4f);
    // 30 steps at speed 2 cover one unit from the parked place, so the ten disabled steps added
    // nothing.
    EXPECT_NEAR(ball->transform().position().x, parked.x + 1.0f, 0.02f);
    // The link from collider to body holds although the body was added after the collider, and was
    // disabled and enabled since.
    EXPECT_EQ(ball->gameObject()->GetComponent<engine::Collider>()->attachedRigidbody(), ball);
}

TEST_F(Bodies, AFloorMovedBeforeAnyBodyExistedStillCatchesTheFirstOne) {
    engine::BoxCollider* floor = Box("Floor", {0, -0.5f, 0}, {4, 1, 4});
    // Lets steps pass with only a static floor in the world, so the move that follows happens
    // after physics has already taken in its first position.
    Step(5);
    floor->transform().SetPosition({20, -0.5f, 0});  // moved while nothing could touch it
    Step(5);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::SphereCast(engine::Ray{{20, 5, 0}, {0, -1, 0}}, 0.25f, 20, engine::Physics::kAllLayers, hit));
    // The sphere's centre stops its radius above the floor's top: 5 - 0.25.
    EXPECT_NEAR(hit.distance, 4.75f, 0.02f);
    engine::Rigidbody* ball = Ball("Ball", {20, 3, 0});
    Step(120);
    // The floor is 4 wide and now covers x 18 to 22. If the simulation still had it around x 0,
    // the ball would fall past, so this checks contacts as well as queries.
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
}

}  // namespace
