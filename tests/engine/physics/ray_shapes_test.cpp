// Rays against each kind of shape, from outside, along edges and from inside; and queries that
// follow objects to another layer or a body moved by the simulation.
#include <glm/gtc/quaternion.hpp>

#include "physics_fixture.h"

namespace {
using engine::Physics::kAllLayers;
using glm::vec3;

class RayShapes : public PhysicsFixture {};

TEST_F(RayShapes, EachShapeIsMetAtItsSurfaceWithAnOutwardNormal) {
    struct Case {
        const char* what;
        // Called only after the loop has rebuilt the fixture, so that each row's shape stands
        // alone in its world.
        std::function<void()> place;  // one shape near the origin
        vec3 from, direction;
        float distance;  // < 0: no hit
        // Need not have unit length, as it is normalised before the comparison; rows that expect a
        // miss leave it zero.
        vec3 normal;
    };
    const glm::quat turn = glm::angleAxis(glm::radians(45.0f), vec3(0, 1, 0));
    // The off-centre distances come from the half chord. A unit sphere 0.6 to the side is entered
    // sqrt(1 - 0.36) = 0.8 before its centre, at 4.2, with normal (-0.6, 0, -0.8). The standing
    // capsule of height 3 has its upper cap centred at y 1; a ray at y 1.3 passes 0.3 above that
    // and enters 0.4 early. A ray that starts inside a shape does not hit that shape.
    const Case cases[] = {
        {"sphere head on", [&] { Sphere("S", {0, 0, 5}, 1, false); }, {0, 0, 0}, {0, 0, 1}, 4, {0, 0, -1}},
        {"sphere grazed off centre", [&] { Sphere("S", {0.6f, 0, 5}, 1, false); }, {0, 0, 0}, {0, 0, 1}, 5 - 0.8f, {-0.6f, 0, -0.8f}},
        {"sphere missed", [&] { Sphere("S", {1.2f, 0, 5}, 1, false); }, {0, 0, 0}, {0, 0, 1}, -1, {}},
        {"sphere from inside", [&] { Sphere("S", {0, 0, 0.5f}, 1, false); }, {0, 0, 0}, {0, 0, 1}, -1, {}},
        {"sphere behind", [&] { Sphere("S", {0, 0, -5}, 1, false); }, {0, 0, 0}, {0, 0, 1}, -1, {}},
        {"standing capsule side", [&] { Capsule("C", {0, 0, 5}, 0.5f, 3); }, {0, 1, 0}, {0, 0, 1}, 4.5f, {0, 0, -1}},
        {"standing capsule top cap", [&] { Capsule("C", {0, 0, 0}, 0.5f, 3); }, {0, 10, 0}, {0, -1, 0}, 8.5f, {0, 1, 0}},
        {"standing capsule cap from the side", [&] { Capsule("C", {0, 0, 5}, 0.5f, 3); }, {0, 1.3f, 0}, {0, 0, 1}, 5 - 0.4f, {0, 0.6f, -0.8f}},
        {"standing capsule above", [&] { Capsule("C", {0, 0, 5}, 0.5f, 3); }, {0, 1.6f, 0}, {0, 0, 1}, -1, {}},
        {"lying capsule along the ray", [&] { Capsule("C", {0, 0, 5}, 0.5f, 4, false, 0, engine::CapsuleCollider::kAxisZ); }, {0, 0, 0}, {0, 0, 1}, 3, {0, 0, -1}},
        {"capsule from inside", [&] { Capsule("C", {0, 0, 0}, 0.5f, 3); }, {0, 0.9f, 0}, {1, 0, 0}, -1, {}},
        {"box face", [&] { Box("B", {0, 0, 5}, {2, 2, 2}); }, {0.9f, 0.9f, 0}, {0, 0, 1}, 4, {0, 0, -1}},
        {"box from above", [&] { Box("B", {0, 0, 0}, {2, 4, 2}); }, {0, 10, 0}, {0, -1, 0}, 8, {0, 1, 0}},
        {"box edge missed", [&] { Box("B", {0, 0, 5}, {2, 2, 2}); }, {1.1f, 0, 0}, {0, 0, 1}, -1, {}},
        {"turned box, just right of its corner", [&] {
             // Turned by 45 degrees, the box points a corner at the ray's start, sqrt(2) in front
             // of its centre, at z 3.586. A ray 0.1 to the right meets the face sloping away from
             // that corner 0.1 later, at 3.686.
             engine::BoxCollider* b = Box("B", {0, 0, 5}, {2, 2, 2});
             b->transform().SetRotation(turn);
             // The rotation is set after the box was enabled and no step follows, so the queries
             // have to be told of it here.
             engine::Physics::SyncTransforms();
         }, {0.1f, 0, 0}, {0, 0, 1}, 5 - std::sqrt(2.0f) + 0.1f, {0.7071f, 0, -0.7071f}},
        {"box from inside", [&] { Box("B", {0, 0, 0}, {2, 2, 2}); }, {0, 0, 0}, {0, 0, 1}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already called SetUp once, and will call TearDown after the last
        // row. Calling the pair here swaps in an empty world, so a shape from an earlier row
        // cannot be hit.
        TearDown();
        SetUp();
        c.place();
        engine::RaycastHit hit;
        const bool found = engine::Physics::Raycast(c.from, c.direction, 50, kAllLayers, hit);
        ASSERT_EQ(found, c.distance >= 0);
        // There is no hit to compare, and the zero normal of such a row could not be normalised.
        if (!found) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The directions in the table have unit length, so the distance along them gives the
        // expected point directly.
        EXPECT_NEAR(glm::length(hit.point - (c.from + c.direction * c.distance)), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::length(hit.normal - glm::normalize(c.normal)), 0.0f, 2e-3f)
            << hit.normal.x << "," << hit.normal.y << "," << hit.normal.z;
    }
}

TEST_F(RayShapes, QueriesFollowAnObjectToItsNewLayerAfterTheStep) {
    engine::BoxCollider* crate = Box("Crate", {0, 0, 5}, {2, 2, 2}, false, 3);
    engine::RaycastHit hit;
    EXPECT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, 1u << 3, hit));
    crate->gameObject()->SetLayer(9);
    // The step brings the new layer to the queries. Leaving bit 3 is checked as well as joining
    // bit 9, for rays and overlaps both.
    Step();
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, 1u << 3, hit));
    EXPECT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, 1u << 9, hit));
    std::vector<engine::Collider*> found;
    EXPECT_EQ(engine::Physics::OverlapSphere({0, 0, 5}, 0.5f, 1u << 9, found), 1);
    EXPECT_EQ(engine::Physics::OverlapSphere({0, 0, 5}, 0.5f, 1u << 3, found), 0);
}

TEST_F(RayShapes, QueriesFindABodyWhereTheSimulationTookIt) {
    engine::SphereCollider* ball = Sphere("Ball", {0, 10, 0}, 0.5f, false);
    ball->gameObject()->AddComponent<engine::Rigidbody>();
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    // Three seconds: the drop of 9.5 takes about 1.4, and the rest lets the ball settle.
    Step(180);
    ASSERT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    std::vector<engine::Collider*> found;
    // A radius of 0.1 around y 0.5 stays clear of the floor's top at 0, so the ball should be the
    // sole result.
    engine::Physics::OverlapSphere({0, 0.5f, 0}, 0.1f, kAllLayers, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], ball);
    // The place where the ball started must be empty now, or the queries would be seeing its old
    // position.
    EXPECT_FALSE(engine::Physics::CheckSphere({0, 10, 0}, 1.0f, kAllLayers));
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({5, 0.5f, 0}, {-1, 0, 0}, 50, kAllLayers, hit));
    EXPECT_EQ(hit.collider, ball);
    // From x 5 to the ball's surface at 0.5. The tolerance is wider than for placed shapes because
    // the resting position comes from the simulation.
    EXPECT_NEAR(hit.distance, 4.5f, 0.06f);
}

TEST_F(RayShapes, TriggersOnDifferentLayersMeetOnceWhicheverWasEnabledFirst) {
    struct Case {
        int earlyLayer, lateLayer;
    };
    for (const Case& c : {Case{4, 9}, Case{9, 4}, Case{6, 6}}) {
        SCOPED_TRACE(std::to_string(c.earlyLayer) + " then " + std::to_string(c.lateLayer));
        TearDown();
        SetUp();
        // Early reaches x 1 and Late begins at 0.5, so they overlap from the start, and neither
        // has a body.
        Sphere("Early", {0, 0, 0}, 1.0f, true, c.earlyLayer);
        Sphere("Late", {1.5f, 0, 0}, 1.0f, true, c.lateLayer);
        // One line for each side means the pair was reported once. Early comes first in all three
        // rows, so the order follows enabling and not the layer number.
        EXPECT_EQ(StepAndTake(), (Log{"Early enter Late", "Late enter Early"}));
        // Ignoring the layers ends a contact already under way, with an exit on both sides at the
        // next step. TearDown resets the setting before the next row; in the last row a layer
        // ignores itself.
        engine::Physics::IgnoreLayerCollision(c.earlyLayer, c.lateLayer);
        EXPECT_EQ(StepAndTake(), (Log{"Early exit Late", "Late exit Early"}));
    }
}

}  // namespace
