/*
 * Checks that a navigation surface turns level content into a walkable mesh and keeps that mesh in
 * step as surfaces come and go. A level is built from JSON or from objects made in code, one Step
 * lets the surfaces start and build, and queries at chosen points then tell walkable ground from
 * carved or ignored parts. The queries go through the static NavMesh, so surfaces alive together
 * answer as one mesh. Some tests leave out the Step on purpose, to pin down what must happen
 * without it.
 */
#include <nlohmann/json.hpp>

#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "engine/geometry/mesh_filter.h"
#include "nav_test_level.h"

namespace engine::test {
namespace {

// A level as content would carry it: a ground, a wall, a rotated crate and a pillar.
Json LevelDocument() {
    // Sizes are full extents around the position: the 30 wide ground reaches from -15 to 15, and
    // the wall covers x from -8 to 8 and z from -0.5 to 0.5. The probes in the test below are
    // worked out from these numbers, so a change here moves them too.
    return Json::parse(R"({
      "name": "Level",
      "components": [{"type": "NavMeshSurface", "agentRadius": 0.4, "useBaked": false}],
      "children": [
        {"name": "Ground", "components": [{"type": "MeshFilter", "primitive": "plane", "size": {"x": 30, "y": 0, "z": 30}}]},
        {"name": "Wall", "transform": {"position": [0, 1, 0]},
         "components": [{"type": "MeshFilter", "primitive": "box", "size": {"x": 16, "y": 2, "z": 1}},
                        {"type": "NavMeshObstacle", "shape": "box", "size": {"x": 16, "y": 2, "z": 1}}]},
        {"name": "Crate", "transform": {"position": [-8, 0.5, 8], "rotation": [0, 45, 0]},
         "components": [{"type": "NavMeshObstacle", "shape": "box", "size": {"x": 3, "y": 1, "z": 3}}]},
        {"name": "Pillar", "transform": {"position": [8, 1, 8]},
         "components": [{"type": "NavMeshObstacle", "shape": "cylinder", "size": {"x": 2, "y": 2, "z": 2}}]},
        {"name": "Hidden", "active": false, "transform": {"position": [0, 0, 40]},
         "components": [{"type": "MeshFilter", "primitive": "plane", "size": {"x": 10, "y": 0, "z": 10}}]}
      ]
    })");
}

TEST_F(NavTest, LevelDocumentWithSurfaceAndObstaclesBuildsItsMesh) {
    GameObject* level = BuildFromDocument(std::make_shared<Json>(LevelDocument()));
    ASSERT_NE(nullptr, level);
    Step();  // the surface builds on Start
    auto* surface = level->GetComponent<NavMeshSurface>();
    ASSERT_NE(nullptr, surface);
    EXPECT_TRUE(surface->built());
    ASSERT_TRUE(NavMesh::IsLoaded());

    struct Probe {
        const char* name;
        glm::vec3 point;
        bool walkable;
    };
    // The blocked points lie well inside their obstacle and the open ones well clear of it. The
    // crate's half diagonal is 1.5 * 1.414 = 2.12, so its corner reaches x = -5.88 and covers
    // -6.2; an unturned crate would end at -6.5, so that probe fails if the rotation is dropped.
    // The point beside its flat side is 1.8 off on both axes, 2.55 from the middle against a half
    // width of 1.5.
    const Probe probes[] = {
        {"open ground", {0, 0, -5}, true},
        {"wall", {0, 0, 0}, false},
        {"wall end", {7.5f, 0, 0}, false},
        {"past the wall end", {9.0f, 0, 0}, true},
        // The crate turned 45 degrees: its corner points along x, 2.1 from its middle.
        {"crate middle", {-8, 0, 8}, false},
        {"crate corner", {-6.2f, 0, 8}, false},
        {"beside the turned crate's flat side", {-6.2f, 0, 9.8f}, true},
        {"pillar", {8, 0, 8}, false},
        {"beside the pillar", {8, 0, 9.9f}, true},
        {"inactive plane", {0, 0, 40}, false},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.name);
        NavMeshHit hit;
        // The search radius must stay small: the wall's middle is 0.5 from its nearest face, so a
        // wider search could reach the ground beside it and call the wall walkable.
        EXPECT_EQ(p.walkable, NavMesh::SamplePosition(p.point, 0.2f, hit));
    }
}

// As the game's level documents carry it: the surface sits on the ground child that has the mesh,
// the obstacles are its siblings.
TEST_F(NavTest, SurfaceOnTheGroundChildBuildsFromThatGroundAndCarvesItsSiblings) {
    GameObject* level = BuildFromDocument(std::make_shared<Json>(Json::parse(R"({
      "name": "Map",
      "children": [
        {"name": "Ground", "components": [{"type": "MeshFilter", "primitive": "plane", "size": {"x": 20, "y": 0, "z": 20}},
                                          {"type": "NavMeshSurface", "useBaked": false}]},
        {"name": "Crate", "transform": {"position": [4, 1, 0]},
         "components": [{"type": "MeshFilter", "primitive": "box", "size": {"x": 2, "y": 2, "z": 2}},
                        {"type": "NavMeshObstacle", "size": {"x": 2, "y": 2, "z": 2}}]},
        {"name": "Deck", "transform": {"position": [0, 3, 30]},
         "components": [{"type": "MeshFilter", "primitive": "plane", "size": {"x": 6, "y": 0, "z": 6}}]}
      ]})")));
    ASSERT_NE(nullptr, level);
    Step();
    auto* surface = level->transform().Find("Ground")->gameObject()->GetComponent<NavMeshSurface>();
    ASSERT_TRUE(surface->built());
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({-5, 0, 0}, 0.2f, hit));
    EXPECT_FALSE(NavMesh::SamplePosition({4, 0, 0}, 0.2f, hit)) << "carved by the crate";
    // The crate is centred at y = 1 and 2 high, so its top is at y = 2. The ground lies 2 below,
    // out of reach of the 0.3 search, so only a mesh on the crate itself could answer.
    EXPECT_FALSE(NavMesh::SamplePosition({4, 2, 0}, 0.3f, hit)) << "the crate's top is not walkable ground";
    EXPECT_FALSE(NavMesh::SamplePosition({0, 3, 30}, 0.3f, hit)) << "a mesh outside the surface's object";
}

// Two pieces of ground with a surface each, touching at x = 0.
class TwoSurfaces : public NavTest {
protected:
    // A piece is 10 wide and centred on x, so -5 gives -10 to 0 and 5 gives 0 to 10. The caller
    // has to Step, or query, before the piece is part of the mesh; useBaked is cleared ahead of
    // that.
    NavMeshSurface* AddPiece(const char* name, float x) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition({x, 0, 0});
        auto* filter = g->AddComponent<MeshFilter>();
        filter->primitive = "plane";
        filter->size = {10, 0, 10};
        auto* s = g->AddComponent<NavMeshSurface>();
        s->useBaked = false;
        return s;
    }
};

TEST_F(TwoSurfaces, MakeOneMeshTogether) {
    NavMeshSurface* west = AddPiece("West", -5);
    NavMeshSurface* east = AddPiece("East", 5);
    Step();
    EXPECT_TRUE(west->built());
    EXPECT_TRUE(east->built());
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, path)) << "one surface must not replace the other";
    // The path has to cross the seam at x = 0, so a complete one proves the two pieces are joined
    // and not merely both loaded.
    EXPECT_EQ(NavMeshPathStatus::Complete, path.status);

    NavMeshAgent* agent = MakeAgent({-8, 0, 2});
    ASSERT_TRUE(agent->SetDestination({8, 0, 2}));
    // No path pending and none left means the walk has ended, within 600 frames. That alone
    // doesn't prove arrival, so the distance is checked next.
    ASSERT_GE(StepUntil([&] { return !agent->pathPending() && !agent->hasPath(); }, 60 * 10), 0);
    EXPECT_LT(DistanceXZ(agent->transform().position(), {8, 0, 2}), 0.1f);
}

TEST_F(TwoSurfaces, DestroyingOneLeavesTheOthersGround) {
    AddPiece("West", -5);
    NavMeshSurface* east = AddPiece("East", 5);
    Step();
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({8, 0, 0}, 0.2f, hit));
    DestroyImmediate(east->gameObject());
    // No Step comes between the destruction and these queries, so the ground must be gone, and the
    // rest usable, without waiting for a frame.
    EXPECT_FALSE(NavMesh::SamplePosition({8, 0, 0}, 0.2f, hit));
    EXPECT_TRUE(NavMesh::SamplePosition({-8, 0, 0}, 0.2f, hit)) << "built again from the surface that stays";
}

TEST_F(TwoSurfaces, SurfaceBelowAnotherAddsNothingTwice) {
    NavMeshSurface* outer = AddPiece("Outer", 0);
    GameObject* inner = GameObject::Create("Inner");
    inner->transform().SetParent(&outer->transform());
    inner->AddComponent<NavMeshSurface>()->useBaked = false;
    // The inner object has a surface but no mesh filter. Collecting from the outer object directly
    // gives the index count to expect, and a larger count from the surface would mean shared
    // geometry was added again.
    const NavMeshSources alone = CollectNavMeshSources(*outer->gameObject());
    EXPECT_EQ(alone.indices.size(), outer->CollectSources().indices.size());
    EXPECT_EQ(1u, outer->LevelSurfaces().size());
}

TEST_F(NavTest, FirstQueryBuildsASurfaceThatHasNotStartedYet) {
    NavMeshSurface* surface = MakeLevel();
    // Without a Step the surface hasn't started, so the query below is what triggers the build.
    EXPECT_FALSE(surface->built());
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({1, 0, 1}, 1.0f, hit));
    EXPECT_TRUE(surface->built());
}

TEST_F(NavTest, AgentPlacedBeforeTheMeshExistsJoinsWhenItIsBuilt) {
    MakeLevel();
    NavMeshAgent* agent = MakeAgent({3, 2, 3});
    // Asking the agent for its state doesn't build the mesh, unlike a position query, so it is
    // still off the mesh here. The Step then builds it and brings the agent down from y = 2 to the
    // ground.
    EXPECT_FALSE(agent->isOnNavMesh());
    Step();
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(0.0f, agent->transform().position().y, 0.25f);
    EXPECT_TRUE(agent->SetDestination({-3, 0, -3}));
}

TEST_F(NavTest, DestroyingTheSurfaceUnloadsItsMesh) {
    NavMeshSurface* surface = MakeLevel();
    ASSERT_TRUE(surface->Build());
    ASSERT_TRUE(NavMesh::IsLoaded());
    DestroyImmediate(level_);
    EXPECT_FALSE(NavMesh::IsLoaded());
}

}  // namespace
}  // namespace engine::test
