#include <cmath>

#include "nav_test_level.h"

namespace engine::test {
namespace {

// Ground 20 x 20 around the origin; agents of radius 0.5 keep 0.5 from its edge (x, z in +-9.5).
struct SampleCase {
    const char* name;
    glm::vec3 point;
    float maxDistance;
    bool found;
    glm::vec3 expected;  // when found
    float tolerance = 0.35f;  // the eroded border lands on whole voxels of 0.3 m
};

const SampleCase kSamples[] = {
    {"above the middle", {2, 1, 3}, 2.0f, true, {2, 0, 3}},
    {"below the middle", {-4, -0.5f, 1}, 1.0f, true, {-4, 0, 1}},
    {"too high above", {0, 5, 0}, 2.0f, false, {}},
    {"beyond the edge, radius short", {12, 0, 0}, 1.0f, false, {}},
    {"beyond the edge, radius long", {12, 0, 0}, 3.0f, true, {9.5f, 0, 0}},
    {"beyond a corner", {11, 0, -11}, 3.0f, true, {9.5f, 0, -9.5f}, 0.5f},  // corners are chamfered
};

TEST_F(NavTest, SamplePositionFindsTheNearestMeshPointWithinTheRadius) {
    MakeLevel();
    for (const SampleCase& c : kSamples) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        ASSERT_EQ(c.found, NavMesh::SamplePosition(c.point, c.maxDistance, hit));
        EXPECT_EQ(c.found, hit.hit);
        if (!c.found) continue;
        EXPECT_NEAR(c.expected.x, hit.position.x, c.tolerance);
        EXPECT_NEAR(c.expected.y, hit.position.y, 0.25f);
        EXPECT_NEAR(c.expected.z, hit.position.z, c.tolerance);
        EXPECT_NEAR(glm::distance(c.point, hit.position), hit.distance, 1e-4f);
        EXPECT_LE(hit.distance, c.maxDistance);
    }
}

TEST_F(NavTest, SamplePositionInsideACarvedWallGivesAPointOutsideIt) {
    MakeLevel();
    AddWall({0, 1, 0}, {4, 2, 4});
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 1.0f, hit)) << "the wall's middle is 2.5 m from walkable ground";
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 4.0f, hit));
    // Wall half-size 2 plus the agent radius 0.5.
    EXPECT_GE(std::max(std::abs(hit.position.x), std::abs(hit.position.z)), 2.4f);
}

TEST_F(NavTest, QueriesAnswerNothingWithoutAMesh) {
    NavMeshHit hit;
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::IsLoaded());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 100.0f, hit));
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, path));
    EXPECT_EQ(NavMeshPathStatus::Invalid, path.status);
}

// A wall across the middle from x = -8 to 8 leaves gaps at both sides.
TEST_F(NavTest, CalculatePathGoesAroundAWall) {
    MakeLevel({30, 30});
    AddWall({0, 1, 0}, {16, 2, 1});
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -6}, {0, 0, 6}, path));
    EXPECT_EQ(NavMeshPathStatus::Complete, path.status);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(-6.0f, path.corners.front().z, 0.05f);
    EXPECT_NEAR(6.0f, path.corners.back().z, 0.05f);
    float widest = 0.0f;
    for (glm::vec3 c : path.corners) widest = std::max(widest, std::abs(c.x));
    EXPECT_GE(widest, 8.4f) << "the path must pass the end of the wall plus the agent radius";
    // Straight it would be 12 m; around the wall end it is two legs of about sqrt(8.5^2 + 6^2).
    EXPECT_GT(path.Length(), 19.0f);
    EXPECT_LT(path.Length(), 23.0f);
    // No leg of the polyline crosses the wall's band.
    for (size_t i = 1; i < path.corners.size(); ++i) {
        const glm::vec3 a = path.corners[i - 1], b = path.corners[i];
        for (float t = 0; t <= 1.0f; t += 0.05f) {
            const glm::vec3 p = glm::mix(a, b, t);
            EXPECT_FALSE(std::abs(p.x) < 8.0f && std::abs(p.z) < 0.5f) << "at " << p.x << ", " << p.z;
        }
    }
}

TEST_F(NavTest, CalculatePathToAnUnconnectedPieceIsPartial) {
    MakeLevel({8, 8}, {-6, 0, 0});
    AddGround({8, 8}, {6, 0, 0});
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_EQ(NavMeshPathStatus::Partial, path.status);
    ASSERT_FALSE(path.corners.empty());
    EXPECT_LT(path.corners.back().x, -1.5f) << "a partial path ends on the start's own piece";
}

TEST_F(NavTest, RaycastStopsAtTheCarvedWall) {
    MakeLevel({30, 30});
    AddWall({0, 1, 0}, {16, 2, 1});
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::Raycast({0, 0, -6}, {0, 0, 6}, hit));
    // The wall face is at z = -0.5 and the agent radius adds 0.5.
    EXPECT_NEAR(-1.0f, hit.position.z, 0.35f);
    EXPECT_NEAR(std::abs(hit.position.z + 6.0f), hit.distance, 1e-3f);
    EXPECT_LT(hit.normal.z, -0.9f) << "the edge faces back towards the start";

    EXPECT_FALSE(NavMesh::Raycast({-12, 0, -6}, {12, 0, -6}, hit)) << "a ray along the open side";
    EXPECT_NEAR(12.0f, hit.position.x, 1e-3f);
}

}  // namespace
}  // namespace engine::test
