// The nearest-polygon search must answer exactly what Detour's plain search over the whole box
// answers, also where floors are stacked, at steps, beside carved walls and off the mesh.
#include <DetourNavMeshQuery.h>

#include <cmath>

#include "nav_system_impl.h"
#include "nav_test_level.h"

namespace engine::test {
namespace {

struct Extents {
    const char* name;
    glm::vec3 half;
};

const Extents kExtents[] = {
    {"agent placement", {1, 2, 1}},
    {"path end", {2, 4, 2}},
    {"sample of 2 m", {2, 2, 2}},
    {"narrow", {0.3f, 0.3f, 0.3f}},
    {"flat and wide", {3, 0.5f, 3}},
};

class NearestTest : public NavTest {
protected:
    void SetUp() override {
        MakeLevel({20, 20});
        AddGround({6, 6}, {4, 0.3f, 4});     // a step onto a low dais
        AddGround({8, 5}, {-3, 1.6f, -2});   // an upper floor over the ground
        AddGround({4, 4}, {-3, 3.2f, -2});   // and one over that
        AddWall({5, 1, -5}, {2, 2, 2});
        nav_->BuildPendingSurfaces();
        ASSERT_TRUE(nav_->hasMesh());
    }
};

TEST_F(NearestTest, AgreesWithTheFullSearchEverywhere) {
    const nav_detail::NavWorld& world = nav_->impl().world;
    const dtQueryFilter filter = world.Filter(0xffff);
    int compared = 0, found = 0;
    for (const Extents& e : kExtents) {
        for (float y : {-1.5f, -0.2f, 0.0f, 0.3f, 0.7f, 1.2f, 1.6f, 2.1f, 2.8f, 3.2f, 4.5f}) {
            for (float x = -12.0f; x <= 12.0f; x += 0.55f) {
                for (float z = -12.0f; z <= 12.0f; z += 0.55f) {
                    const glm::vec3 p{x, y, z};
                    glm::vec3 got{0.0f};
                    const dtPolyRef ref = world.Nearest(p, e.half, filter, &got);
                    const float c[3] = {p.x, p.y, p.z}, h[3] = {e.half.x, e.half.y, e.half.z};
                    float want[3] = {0, 0, 0};
                    dtPolyRef wantRef = 0;
                    world.query()->findNearestPoly(c, h, &filter, &wantRef, want);
                    ++compared;
                    ASSERT_EQ(wantRef, ref) << e.name << " at " << x << ", " << y << ", " << z;
                    if (!ref) continue;
                    ++found;
                    ASSERT_EQ(want[0], got.x) << e.name << " at " << x << ", " << y << ", " << z;
                    ASSERT_EQ(want[1], got.y) << e.name << " at " << x << ", " << y << ", " << z;
                    ASSERT_EQ(want[2], got.z) << e.name << " at " << x << ", " << y << ", " << z;
                }
            }
        }
    }
    // The grid must have reached both answers and misses for the comparison to mean anything.
    EXPECT_GT(found, compared / 4);
    EXPECT_LT(found, compared);
}

// The search remembers the polygon it found near each place; a point on another floor of the
// same place, or just beside that polygon, must still get its own answer.
TEST_F(NearestTest, RememberedPolygonsDoNotAnswerForOtherFloors) {
    const nav_detail::NavWorld& world = nav_->impl().world;
    const dtQueryFilter filter = world.Filter(0xffff);
    const glm::vec3 half{1, 2, 1};
    int floorsSeen = 0;
    for (float x = -6.0f; x <= 0.0f; x += 0.37f)
        for (float z = -4.0f; z <= 0.0f; z += 0.41f) {
            dtPolyRef previous = 0;
            float previousHeight = -100.0f;
            for (float y : {3.3f, 0.1f, 1.7f, 3.3f, 0.1f}) {
                const glm::vec3 p{x, y, z};
                glm::vec3 got{0.0f};
                const dtPolyRef ref = world.Nearest(p, half, filter, &got);
                const float c[3] = {p.x, p.y, p.z}, h[3] = {half.x, half.y, half.z};
                float want[3] = {0, 0, 0};
                dtPolyRef wantRef = 0;
                world.query()->findNearestPoly(c, h, &filter, &wantRef, want);
                ASSERT_EQ(wantRef, ref) << "at " << x << ", " << y << ", " << z;
                if (!ref) continue;
                ASSERT_EQ(want[1], got.y) << "at " << x << ", " << y << ", " << z;
                if (previous && ref != previous && std::abs(got.y - previousHeight) > 1.0f) ++floorsSeen;
                previous = ref;
                previousHeight = got.y;
            }
        }
    EXPECT_GT(floorsSeen, 20) << "the points must have switched floors for the test to mean anything";
}

}  // namespace
}  // namespace engine::test
