// Ray casts (also from a screen point through a camera), sweeps and overlaps: what they find, in
// which order, with which masks, and the tags of what they return.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/device.h"
#include "engine/core/layers.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "physics_fixture.h"

namespace {
using engine::Physics::kAllLayers;
using glm::vec3;

// Adds a mesh-shaped crate and turns query results into name lists, so that order, content and
// repeats are all checked by one comparison.
class Queries : public PhysicsFixture {
protected:
    // The filter is filled in before the MeshCollider joins, because the collider takes its shape
    // from the filter's mesh.
    void MeshCrate(const std::string& name, vec3 position, vec3 size) {
        engine::GameObject* g = Object(name, position);
        auto* filter = g->AddComponent<engine::MeshFilter>();
        filter->primitive = "box";
        filter->size = size;
        g->AddComponent<engine::MeshCollider>();
    }
    // Keeps order and repeats, so a collider returned twice would show up as a mismatch.
    static std::vector<std::string> Names(const std::vector<engine::Collider*>& found) {
        std::vector<std::string> out;
        for (engine::Collider* c : found) out.push_back(c->gameObject()->name());
        return out;
    }
    static std::vector<std::string> Names(const std::vector<engine::RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const engine::RaycastHit& h : hits) out.push_back(h.gameObject()->name());
        return out;
    }
};

TEST_F(Queries, ARayStopsAtTheNearestSurfaceWithItsPointNormalAndDistance) {
    // Near spans z 4 to 6 and Far spans 9 to 11, so the first surface on the ray is at z 4, facing
    // back towards the origin.
    Box("Near", {0, 0, 5}, {2, 2, 2});
    Box("Far", {0, 0, 10}, {2, 2, 2});
    engine::RaycastHit hit;
    // The direction has length 3, yet the distance must come back as 4: distances are world units,
    // not multiples of the direction given.
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 3}, 100, kAllLayers, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Near");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // Too short, or pointing away: nothing.
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3.9f, kAllLayers, hit));
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, -1}, 100, kAllLayers, hit));
    // A zero direction cannot be normalised; it has to count as a miss and not yield a meaningless
    // distance.
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100, kAllLayers, hit));
}

TEST_F(Queries, MasksAndTheTriggerSwitchChooseWhatARaySees) {
    // All four lie on the ray. From the origin outwards it meets Hidden at 0.9, Glass at 1.9, Zone
    // at 3.5 and Wall at 5.9, so what a row finds shows exactly which nearer ones were filtered
    // out.
    Box("Glass", {0, 0, 2}, {2, 2, 0.2f}, false, 9);
    Sphere("Zone", {0, 0, 4}, 0.5f, true);
    Box("Wall", {0, 0, 6}, {2, 2, 0.2f});
    Box("Hidden", {0, 0, 1}, {2, 2, 0.2f}, false, engine::Physics::kIgnoreRaycastLayer);
    struct Case {
        uint32_t mask;
        engine::QueryTriggers triggers;
        const char* expected;
    };
    // The default mask passes over Hidden and stops at Glass. Clearing bit 9 uncovers Zone, and
    // ignoring triggers as well uncovers Wall. The full mask brings Hidden back, bit 9 alone gives
    // Glass, and an empty mask finds nothing.
    const Case cases[] = {
        {engine::Physics::kDefaultRaycastLayers, engine::QueryTriggers::Include, "Glass"},
        {engine::Physics::kDefaultRaycastLayers & ~(1u << 9), engine::QueryTriggers::Include, "Zone"},
        {engine::Physics::kDefaultRaycastLayers & ~(1u << 9), engine::QueryTriggers::Ignore, "Wall"},
        {kAllLayers, engine::QueryTriggers::Include, "Hidden"},
        {1u << 9, engine::QueryTriggers::Include, "Glass"},
        {0u, engine::QueryTriggers::Include, ""},
    };
    for (const Case& c : cases) {
        engine::RaycastHit hit;
        const bool found = engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, c.mask, hit, c.triggers);
        // A miss is compared as an empty name, so the hit is read only when something was found.
        EXPECT_EQ(found ? hit.gameObject()->name() : std::string(), c.expected) << std::hex << c.mask;
    }
}

TEST_F(Queries, RaycastAllListsEachColliderOnceNearestFirst) {
    // A mesh crate is crossed twice (in and out) but listed once.
    MeshCrate("Crate", {0, 0, 8}, {2, 2, 2});
    Sphere("Zone", {0, 0, 3}, 1.0f, true);
    Box("Plank", {0, 0, 5}, {2, 2, 0.5f});
    Capsule("Post", {0, 0, 12}, 0.5f, 3.0f);
    // The entry distances are Zone 2, Plank 4.75, Crate 7 and Post 11.5. The objects were placed
    // in a different order, so the expected list can come only from sorting by distance.
    std::vector<engine::RaycastHit> hits;
    EXPECT_EQ(engine::Physics::RaycastAll(engine::Ray{{0, 0, 0}, {0, 0, 1}}, 50, kAllLayers, hits), 4);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Zone", "Plank", "Crate", "Post"}));
    // The crate spans z 7 to 9; the one entry kept for it must be where the ray goes in, not where
    // it comes out.
    EXPECT_NEAR(hits[2].distance, 7.0f, 1e-3f);
    EXPECT_EQ(engine::Physics::RaycastAll(engine::Ray{{0, 0, 0}, {0, 0, 1}}, 50, kAllLayers, hits,
                                          engine::QueryTriggers::Ignore),
              3);
    // Zone would still be in front if the second call had added to the list instead of replacing
    // it.
    EXPECT_EQ(hits.front().gameObject()->name(), "Plank");
}

TEST_F(Queries, ARayFromAScreenPointHitsWhatIsDrawnThere) {
    // Both conversions between world and screen depend on this size, so it is fixed before the
    // camera is used.
    engine::Device::SetScreenSize(540, 960);
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->transform().SetPosition({0, 12, -12});
    // The position is set first because LookAt turns the object from where it stands.
    eye->transform().LookAt({0, 0, 0});
    auto* camera = eye->AddComponent<engine::Camera>();

    Box("Ground", {0, -0.5f, 0}, {40, 1, 40})->gameObject()->SetTag("Ground");
    engine::SphereCollider* circle = Sphere("Circle A", {4, 0.5f, 3}, 0.75f, false);
    circle->gameObject()->SetTag("Circle");
    engine::BoxCollider* cancel = Box("Cancel", {-5, 0.5f, -2}, {2, 1, 2});
    cancel->gameObject()->SetTag("CancelMove");
    // A second circle straight behind the first as the camera sees it: the nearer one wins.
    const vec3 behind = vec3(4, 0.5f, 3) + glm::normalize(vec3(4, 0.5f, 3) - eye->transform().position()) * 3.0f;
    Sphere("Circle B", behind, 0.75f, false)->gameObject()->SetTag("Circle");

    struct Case {
        vec3 world;
        const char* name;
        const char* tag;
    };
    // The first two points are the objects' centres, inside the solids, so the ray meets the
    // surface before reaching them. The third lies on the ground's top face, at y 0.
    const Case cases[] = {
        {{4, 0.5f, 3}, "Circle A", "Circle"},
        {{-5, 0.5f, -2}, "Cancel", "CancelMove"},
        {{8, 0, 10}, "Ground", "Ground"},
    };
    for (const Case& c : cases) {
        const glm::vec3 screen = camera->WorldToScreenPoint(c.world);
        // A positive z means the point is in front of the camera; without that its x and y would
        // not lead back to it.
        ASSERT_GT(screen.z, 0.0f) << c.name;
        engine::RaycastHit hit;
        // Goes from world to screen and back to a ray, so an error in either conversion makes the
        // ray pass the object by.
        ASSERT_TRUE(engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y}), 200, kAllLayers, hit))
            << c.name;
        EXPECT_EQ(hit.gameObject()->name(), c.name);
        EXPECT_EQ(hit.tag(), c.tag);
        EXPECT_TRUE(hit.CompareTag(c.tag));
    }
    // The sky above the horizon: nothing there.
    engine::RaycastHit hit;
    // Screen y grows upwards: 955 of 960 is just under the top edge, in the middle column.
    EXPECT_FALSE(engine::Physics::Raycast(camera->ScreenPointToRay({270, 955}), 200, kAllLayers, hit));
    // A hit left unfilled by a miss can still be asked for its tag; it gives an empty one and does
    // not match "Ground".
    EXPECT_EQ(hit.tag(), "");
    EXPECT_FALSE(hit.CompareTag("Ground"));
}

TEST_F(Queries, OverlapSphereListsByDistanceThenByEnableOrderWhateverTheirKind) {
    // Three is in reach of the radius 3 query since its surface begins at 2.5, while Outside
    // begins at 4.5. The enable order differs from the distance order, and a trigger and a box are
    // mixed in to show that kind plays no part.
    Sphere("Three", {3, 0, 0}, 0.5f, false);
    Sphere("TwoTrigger", {0, 0, 2}, 0.5f, true);
    Box("One", {0, 1, 0}, {1, 1, 1});
    Sphere("TwoLeft", {-2, 0, 0}, 0.5f, false);
    Sphere("TwoRight", {2, 0, 0}, 0.5f, false);
    Sphere("Outside", {0, 0, -5}, 0.5f, false);
    std::vector<engine::Collider*> found;
    EXPECT_EQ(engine::Physics::OverlapSphere({0, 0, 0}, 3.0f, kAllLayers, found), 5);
    // Ties at distance 2 keep the order their colliders were enabled.
    EXPECT_EQ(Names(found), (std::vector<std::string>{"One", "TwoTrigger", "TwoLeft", "TwoRight", "Three"}));

    // The same answer after the objects move about and come back.
    for (engine::Collider* c : std::vector<engine::Collider*>(found)) {
        const vec3 p = c->transform().position();
        // Moving each one 50 away and back, with a step in between, makes physics take it out of
        // the area and in again. Ties must still follow the enable order, not the order of these
        // moves.
        c->transform().SetPosition(p + vec3(50, 0, 0));
        Step();
        c->transform().SetPosition(p);
    }
    // In the loop each return is picked up by the step of the next object; the last one put back
    // needs a step of its own.
    Step();
    std::vector<engine::Collider*> again;
    engine::Physics::OverlapSphere({0, 0, 0}, 3.0f, kAllLayers, again);
    EXPECT_EQ(again, found);

    engine::Physics::OverlapSphere({0, 0, 0}, 3.0f, kAllLayers, found, engine::QueryTriggers::Ignore);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"One", "TwoLeft", "TwoRight", "Three"}));
    // The small sphere lies wholly inside Three without reaching its surface, and that still
    // counts as an overlap.
    EXPECT_TRUE(engine::Physics::CheckSphere({3, 0, 0}, 0.1f, kAllLayers));
    // This one covers z -3.5 to -2.5, short of Outside, which begins at -4.5.
    EXPECT_FALSE(engine::Physics::CheckSphere({0, 0, -3}, 0.5f, kAllLayers));
}

TEST_F(Queries, OverlapBoxHonoursItsRotationAndTheLayerMask) {
    const glm::quat turn = glm::angleAxis(glm::radians(45.0f), vec3(0, 1, 0));
    // The turned box's own long and short directions in world space: about (0.71, 0, -0.71) and
    // (0.71, 0, 0.71).
    const vec3 along = turn * vec3(1, 0, 0), across = turn * vec3(0, 0, 1);
    Sphere("Along", along * 1.6f, 0.1f, false);
    Sphere("Across", across * 1.6f, 0.1f, false);  // inside the turned box's bounds, outside the box
    Sphere("AlongOtherLayer", along * -1.6f, 0.1f, false, 9);
    std::vector<engine::Collider*> found;
    // The extents are half sizes: Along sits 1.6 out and is found, which a box only 2 long in
    // total would not reach. Across is 1.6 out where the box ends at 0.5. The two results are
    // equally far away, so they come in enable order.
    engine::Physics::OverlapBox({0, 0, 0}, {2, 0.5f, 0.5f}, turn, kAllLayers, found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Along", "AlongOtherLayer"}));
    engine::Physics::OverlapBox({0, 0, 0}, {2, 0.5f, 0.5f}, turn, ~(1u << 9), found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Along"}));
    // Unturned, the box reaches neither diagonal point.
    engine::Physics::OverlapBox({0, 0, 0}, {2, 0.5f, 0.5f}, glm::quat(1, 0, 0, 0), kAllLayers, found);
    EXPECT_TRUE(found.empty());
}

TEST_F(Queries, OverlapsFindMeshesAndCapsulesByTheirExactShape) {
    MeshCrate("Ramp", {10, 0, 0}, {4, 0.2f, 4});
    Capsule("Pole", {0, 0, 10}, 0.25f, 6.0f, false, 0, engine::CapsuleCollider::kAxisZ);
    std::vector<engine::Collider*> found;
    struct Case {
        vec3 centre;
        float radius;
        const char* expected;  // "" for nothing
    };
    // Rows come in pairs just inside and just outside a surface. Ramp's top is at y 0.1: a sphere
    // of 0.45 at 0.5 reaches down to 0.05, at 0.8 only to 0.35. Pole's height of 6 includes its
    // caps, so it ends at z 13, and 13.9 - 0.5 = 13.4 misses. Its side is at y 0.25: 0.5 - 0.3 =
    // 0.2 touches, 0.6 - 0.3 = 0.3 does not.
    const Case cases[] = {
        {{10, 0.5f, 0}, 0.45f, "Ramp"}, {{10, 0.8f, 0}, 0.45f, ""}, {{0, 0, 12.9f}, 0.5f, "Pole"},
        {{0, 0, 13.9f}, 0.5f, ""},      {{0, 0.5f, 10}, 0.3f, "Pole"}, {{0, 0.6f, 10}, 0.3f, ""},
    };
    for (const Case& c : cases) {
        // The list is reused from row to row, so a row expecting nothing also shows that earlier
        // results are cleared.
        engine::Physics::OverlapSphere(c.centre, c.radius, kAllLayers, found);
        EXPECT_EQ(found.empty() ? std::string() : found.front()->gameObject()->name(), c.expected)
            << c.centre.x << "," << c.centre.y << "," << c.centre.z;
    }
}

TEST_F(Queries, MovedObjectsAreSeenAfterTheStepOrASync) {
    engine::BoxCollider* door = Box("Door", {0, 0, 5}, {2, 2, 0.5f});
    engine::RaycastHit hit;
    // No step has run yet: enabling the door is enough for queries to find it where it stands.
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, kAllLayers, hit));
    door->transform().SetPosition({10, 0, 5});
    EXPECT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, kAllLayers, hit));  // as of the last step
    // Carries the moved transform over to the queries without letting any time pass.
    engine::Physics::SyncTransforms();
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, kAllLayers, hit));
    door->transform().SetPosition({0, 0, 7});
    Step();
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, kAllLayers, hit));
    // The near face is half the door's 0.5 depth in front of its new centre: 7 - 0.25.
    EXPECT_NEAR(hit.distance, 6.75f, 1e-3f);
}

TEST_F(Queries, ASphereCastFindsWhatARayWouldSlipPast) {
    // The pebble's nearest point is 0.4 to the side of the ray, so a thin ray passes it. A sphere
    // of 0.5 touches once the centres are 0.7 apart, and 0.6 is less than that.
    Sphere("Pebble", {0.6f, 0, 6}, 0.2f, false);
    Box("Wall", {0, 0, 12}, {4, 4, 1});
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(engine::Ray{{0, 0, 0}, {0, 0, 1}}, 50, kAllLayers, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Wall");
    ASSERT_TRUE(engine::Physics::SphereCast(engine::Ray{{0, 0, 0}, {0, 0, 1}}, 0.5f, 50, kAllLayers, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Pebble");
    // The distance is how far the sphere's centre travels before touching: 6 - sqrt(0.7² - 0.6²),
    // about 5.64.
    EXPECT_LT(hit.distance, 6.0f);
}

}  // namespace
