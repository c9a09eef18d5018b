// Steering along the navigation mesh: straight on open ground, round a wall that blocks the
// straight line, and nothing once the target is reached.
#include "bot/path_steering.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/register.h"
#include "engine_fixture.h"

namespace {
using Brasswick::PathSteering;

class PathSteeringTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterNavComponents();
        engine::InstallNav(engine());
    }
    // A 30 x 30 floor, optionally with a wall across x = -6 .. 6 at z = 5.
    void BuildFloor(bool withWall) {
        auto* ground = engine::GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.25f, 0});
        auto* filter = ground->AddComponent<engine::MeshFilter>();
        filter->primitive = "box";
        filter->size = {30, 0.5f, 30};
        auto* surface = ground->AddComponent<engine::NavMeshSurface>();
        surface->useBaked = false;
        if (withWall) {
            auto* wall = engine::GameObject::Create("Wall");
            wall->transform().SetPosition({0, 0.7f, 5});
            wall->AddComponent<engine::NavMeshObstacle>()->size = {12, 1.4f, 1};
        }
        ASSERT_TRUE(surface->Build());
        ASSERT_TRUE(engine::NavMesh::IsLoaded());
    }
};

TEST_F(PathSteeringTest, OpenGroundHeadsStraightForTheTarget) {
    BuildFloor(false);
    PathSteering steering;
    const glm::vec2 d = steering.DirectionTo({0, 0, 0}, {6, 0, 8}, 0.1f);
    EXPECT_NEAR(d.x, 0.6f, 0.05f);
    EXPECT_NEAR(d.y, 0.8f, 0.05f);
}

TEST_F(PathSteeringTest, AWallInTheWayIsWalkedRound) {
    BuildFloor(true);
    PathSteering steering;
    const glm::vec2 d = steering.DirectionTo({0, 0, 0}, {0, 0, 10}, 0.1f);
    ASSERT_GT(glm::length(d), 0.9f);
    // Straight on would be (0, 1) into the wall; the path leads to one of its ends first.
    EXPECT_GT(std::abs(d.x), 0.5f) << d.x << "," << d.y;
}

TEST_F(PathSteeringTest, AReachedTargetGivesNoDirection) {
    BuildFloor(false);
    PathSteering steering;
    EXPECT_EQ(steering.DirectionTo({2, 0, 2}, {2.2f, 0, 2.1f}, 0.1f), glm::vec2(0));
}

}  // namespace
