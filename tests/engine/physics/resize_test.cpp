// Centre, size, radius, height, direction and scale changed at run time take effect at the next
// step, for triggers, static solids and the shapes of bodies alike.
#include "engine/geometry/mesh_filter.h"
#include "engine/physics/mesh_collider.h"
#include "physics_fixture.h"

namespace {
using glm::vec3;

class Resize : public PhysicsFixture {};

TEST_F(Resize, AGrownOrShiftedTriggerTakesInAUnitAndLetsItGoWhenChangedBack) {
    // Each row changes one property and then restores it, so a single sensor goes through entering
    // and leaving.
    struct Case {
        const char* what;
        std::function<engine::Collider*()> make;  // a trigger at the origin, clear of the unit
        std::function<void(engine::Collider&)> change, undo;
    };
    // Unit begins at x 2.5. Before the change the sensors reach x 1 or 0.5; afterwards they reach
    // 2.8 (radius), 2 + 1 = 3 (centre), 5.2 / 2 = 2.6 (box size, capsule height, capsule
    // direction) and 2.8 (scale), each just past the unit's edge.
    const Case cases[] = {
        {"sphere radius", [&] { return Sphere("Sensor", {0, 0, 0}, 1.0f, true); },
         [](engine::Collider& c) { static_cast<engine::SphereCollider&>(c).radius = 2.8f; },
         [](engine::Collider& c) { static_cast<engine::SphereCollider&>(c).radius = 1.0f; }},
        {"sphere centre", [&] { return Sphere("Sensor", {0, 0, 0}, 1.0f, true); },
         [](engine::Collider& c) { c.center = {2, 0, 0}; }, [](engine::Collider& c) { c.center = {0, 0, 0}; }},
        {"box size", [&] { return Box("Sensor", {0, 0, 0}, {1, 1, 1}, true); },
         [](engine::Collider& c) { static_cast<engine::BoxCollider&>(c).size = {5.2f, 1, 1}; },
         [](engine::Collider& c) { static_cast<engine::BoxCollider&>(c).size = {1, 1, 1}; }},
        {"capsule height", [&] { return Capsule("Sensor", {0, 0, 0}, 0.5f, 1.0f, true, 0, engine::CapsuleCollider::kAxisX); },
         [](engine::Collider& c) { static_cast<engine::CapsuleCollider&>(c).height = 5.2f; },
         [](engine::Collider& c) { static_cast<engine::CapsuleCollider&>(c).height = 1.0f; }},
        {"capsule direction", [&] { return Capsule("Sensor", {0, 0, 0}, 0.5f, 5.2f, true, 0, engine::CapsuleCollider::kAxisY); },
         [](engine::Collider& c) { static_cast<engine::CapsuleCollider&>(c).direction = engine::CapsuleCollider::kAxisX; },
         [](engine::Collider& c) { static_cast<engine::CapsuleCollider&>(c).direction = engine::CapsuleCollider::kAxisY; }},
        {"object scale", [&] { return Sphere("Sensor", {0, 0, 0}, 1.0f, true); },
         [](engine::Collider& c) { c.transform().SetLocalScale({2.8f, 1, 1}); },  // a sphere takes the largest axis
         [](engine::Collider& c) { c.transform().SetLocalScale({1, 1, 1}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Sphere("Unit", {3, 0, 0}, 0.5f, false);
        engine::Collider* sensor = c.make();
        // Shows that the two start apart, so the enter that follows is caused by the change alone.
        EXPECT_TRUE(StepAndTake().empty());
        c.change(*sensor);
        // The sensor's line comes first although Unit was placed earlier: in a pair of trigger and
        // solid the trigger is told first.
        EXPECT_EQ(StepAndTake(), (Log{"Sensor enter Unit", "Unit enter Sensor"}));
        c.undo(*sensor);
        EXPECT_EQ(StepAndTake(), (Log{"Sensor exit Unit", "Unit exit Sensor"}));
    }
}

TEST_F(Resize, RaysSeeAStaticBoxAtItsNewSizeAfterTheStep) {
    engine::BoxCollider* wall = Box("Wall", {0, 0, 10}, {2, 2, 2});
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, engine::Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    wall->size = {2, 2, 8};
    // The centre is an offset from the object's origin. It puts the middle of the box at z 11, and
    // half of 8 in front of that gives the near face at 7.
    wall->center = {0, 0, 1};
    Step();
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, engine::Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
    // Off to the side, past the old width.
    wall->size = {10, 2, 2};
    // Undoes the earlier offset, so that only the width differs from the first wall.
    wall->center = {0, 0, 0};
    Step();
    // x 4 lies outside the first half width of 1 and inside the new one of 5.
    EXPECT_TRUE(engine::Physics::Raycast({4, 0, 0}, {0, 0, 1}, 50, engine::Physics::kAllLayers, hit));
}

TEST_F(Resize, AMeshColliderFollowsItsMeshFilter) {
    engine::GameObject* block = Object("Block", {0, 0, 10});
    auto* filter = block->AddComponent<engine::MeshFilter>();
    filter->primitive = "box";
    filter->size = {2, 2, 2};
    block->AddComponent<engine::MeshCollider>();
    Step();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, engine::Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    // Only the filter is touched, not the collider, which has to notice by itself that its mesh
    // changed. The half depth becomes 3, so the face moves from z 9 to 7.
    filter->size = {2, 2, 6};
    Step();
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, engine::Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
    // Scale applies on top of the filter's size: a depth of 6 becomes 3, and the face moves back
    // to 10 - 1.5 = 8.5.
    block->transform().SetLocalScale({1, 1, 0.5f});
    Step();
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, engine::Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
}

TEST_F(Resize, ABodysGrownSphereLiftsItOffTheFloor) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    engine::SphereCollider* ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f, false);
    auto* body = ball->gameObject()->AddComponent<engine::Rigidbody>();
    // Lets the ball come to rest first, so the later rise can only come from the new radius.
    Step(30);
    ASSERT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    ball->radius = 1.5f;
    // A body left at rest may have gone to sleep, and a sleeping body is not simulated; waking it
    // lets the larger shape push it up from the floor.
    body->WakeUp();
    Step(90);
    EXPECT_NEAR(ball->transform().position().y, 1.5f, 0.05f);
    // And with the shape moved off the object's origin, the object rests higher still.
    ball->center = {0, -1, 0};
    body->WakeUp();
    Step(90);
    // The sphere's middle still rests at 1.5, but it now hangs one unit below the object's origin,
    // which therefore ends up at 2.5.
    EXPECT_NEAR(ball->transform().position().y, 2.5f, 0.1f);
}

TEST_F(Resize, TurningASolidIntoATriggerSwitchesTheCallbacksItGives) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    engine::SphereCollider* ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f, false);
    // Without gravity the ball stays where it was placed, with its lowest point exactly at the
    // floor's top, through all three steps.
    ball->gameObject()->AddComponent<engine::Rigidbody>()->useGravity = false;
    // Just touching counts as a contact. Between two solids the one enabled first is told first,
    // here the floor; once the ball is a trigger, its line leads.
    EXPECT_EQ(StepAndTake(), (Log{"Floor hit Ball", "Ball hit Floor"}));
    ball->isTrigger = true;
    // The solid registration ends quietly; the trigger one starts with what it touches.
    EXPECT_EQ(StepAndTake(), (Log{"Ball enter Floor", "Floor enter Ball"}));
    ball->isTrigger = false;
    // The way back is quiet too: no exit line for the trigger, just the new collision.
    EXPECT_EQ(StepAndTake(), (Log{"Floor hit Ball", "Ball hit Floor"}));
}

}  // namespace
