// The crowd's neighbour grid must hand every point within a look's square to the look exactly
// once, whatever the cell size, the spread of the points or the range of the look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "neighbour_grid.h"

namespace engine::test {
namespace {

using nav_detail::NeighbourGrid;

// One spread of points and one kind of look. `cell` is the smallest cell size asked for, and
// `range` is half the side of the square searched.
struct GridCase {
    const char* name;
    int count;
    float spread;  // points lie in [-spread, spread] across x and z
    float cell;
    float range;
};

// In the widest case 10000 m by 10000 m in cells of 0.5 m would take 400 million cells, far over
// the 65536 allowed, so the grid has to enlarge them.
const GridCase kCases[] = {
    {"packed formation", 300, 12.0f, 1.5f, 1.5f},
    {"look wider than a cell", 200, 20.0f, 1.0f, 2.6f},
    {"look narrower than a cell", 200, 20.0f, 3.0f, 0.7f},
    {"spread too wide for the cell count, cells grow", 150, 5000.0f, 0.5f, 40.0f},
    {"all on one spot", 20, 0.0f, 1.5f, 1.5f},
    {"one point", 1, 3.0f, 1.5f, 1.5f},
};

class NeighbourGridCases : public ::testing::TestWithParam<GridCase> {};

std::vector<NeighbourGrid::Item> RandomPoints(int count, float spread, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> across(-spread, spread), up(-1.0f, 1.0f), tall(1.0f, 2.0f);
    std::vector<NeighbourGrid::Item> points;
    // Ids run 7, 10, 13 and so on, never equal to the point's own index, so a grid that handed
    // back indices instead of ids would be caught.
    for (int i = 0; i < count; ++i) points.push_back({i * 3 + 7, across(rng), up(rng), across(rng), tall(rng)});
    return points;
}

TEST_P(NeighbourGridCases, EveryPointInTheSquareOnceAndAsGiven) {
    const GridCase& c = GetParam();
    const std::vector<NeighbourGrid::Item> points = RandomPoints(c.count, c.spread, 11);
    NeighbourGrid grid;
    grid.Build(points.data(), static_cast<int>(points.size()), c.cell);
    // The grid may enlarge the cells to stay within its count, but must not go below the size
    // asked for.
    EXPECT_GE(grid.cellSize(), c.cell);
    EXPECT_LE(grid.cellCount(), 1 << 16);
    // Looks from every point, and from places between and beyond them.
    std::vector<glm::vec2> looks;
    for (const auto& p : points) looks.push_back({p.x, p.z});
    // Half a range outside the corner, so the square still overlaps the points' area: for spread
    // 12 and range 1.5 it is centred on x = 12.75 and begins at 11.25.
    looks.push_back({c.spread + c.range * 0.5f, -c.spread - c.range * 0.5f});
    looks.push_back({0.0f, 0.0f});
    // Far enough out that the square holds no point in any of the cases.
    looks.push_back({c.spread * 3.0f + 100.0f, 0.0f});
    for (glm::vec2 at : looks) {
        std::vector<int> seen;
        grid.ForEachNear(at.x, at.y, c.range, [&](const NeighbourGrid::Item& it) {
            seen.push_back(it.id);
            const auto given = std::find_if(points.begin(), points.end(), [&](const auto& p) { return p.id == it.id; });
            // A failed ASSERT leaves only this lambda, not the test, but that is enough to keep
            // `given` from being dereferenced at the end.
            ASSERT_NE(given, points.end()) << "an id never given";
            EXPECT_EQ(given->x, it.x);
            EXPECT_EQ(given->y, it.y);
            EXPECT_EQ(given->z, it.z);
            EXPECT_EQ(given->height, it.height);
        });
        std::vector<int> sorted = seen;
        std::sort(sorted.begin(), sorted.end());
        // Sorting puts equal ids side by side, and the binary search below needs the order as
        // well.
        EXPECT_EQ(sorted.end(), std::adjacent_find(sorted.begin(), sorted.end())) << c.name << ": a point came twice";
        for (const auto& p : points) {
            // Plain comparison with every point is the reference. Points exactly at the range
            // count as inside, while extra points from outside the square are tolerated, so users
            // of the grid must still check distances.
            if (std::abs(p.x - at.x) > c.range || std::abs(p.z - at.y) > c.range) continue;
            EXPECT_TRUE(std::binary_search(sorted.begin(), sorted.end(), p.id))
                << c.name << ": point " << p.id << " missed by the look at " << at.x << ", " << at.y;
        }
    }
}

// Test names may hold only letters, digits and underscores, and the case names contain spaces, so
// the index is used.
INSTANTIATE_TEST_SUITE_P(Spreads, NeighbourGridCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GridCase>& info) { return std::to_string(info.index); });

TEST(NeighbourGrid, RebuildForgetsThePointsOfTheLastFrame) {
    // These ids start at 7, so any point left over from the first build would show up beside 1 and
    // 2.
    const std::vector<NeighbourGrid::Item> many = RandomPoints(300, 5.0f, 3);
    NeighbourGrid grid;
    grid.Build(many.data(), static_cast<int>(many.size()), 1.5f);
    const std::vector<NeighbourGrid::Item> few = {{1, 0.0f, 0.0f, 0.0f, 2.0f}, {2, 0.5f, 0.0f, 0.0f, 2.0f}};
    grid.Build(few.data(), static_cast<int>(few.size()), 1.5f);
    std::vector<int> seen;
    grid.ForEachNear(0.0f, 0.0f, 10.0f, [&](const NeighbourGrid::Item& it) { seen.push_back(it.id); });
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ((std::vector<int>{1, 2}), seen);
    // A null pointer is allowed when the count is 0, and this build too must clear the earlier
    // points.
    grid.Build(nullptr, 0, 1.5f);
    int any = 0;
    grid.ForEachNear(0.0f, 0.0f, 10.0f, [&](const NeighbourGrid::Item&) { ++any; });
    EXPECT_EQ(0, any) << "an empty crowd has no neighbours";
}

// A broken agent position must not hang the frame or lose the others.
TEST(NeighbourGrid, PointsThatAreNotNumbersOrFarAwayLeaveTheOthersFound) {
    const float nan = std::nanf(""), inf = INFINITY;
    // Point 4 is finite, as a float reaches about 3.4e38, so a check for infinity and NaN alone
    // would let it through. Only points 1 and 5 have to be found.
    const std::vector<NeighbourGrid::Item> points = {
        {1, 0.0f, 0.0f, 0.0f, 2.0f}, {2, nan, 0.0f, 1.0f, 2.0f}, {3, inf, 0.0f, -inf, 2.0f},
        {4, 3.0e38f, 0.0f, -3.0e38f, 2.0f}, {5, 0.5f, 0.0f, 0.5f, 2.0f}};
    // A cell size of zero or NaN must still give a working grid, within the same limit on cells.
    for (float cell : {1.5f, 0.0f, nan}) {
        NeighbourGrid grid;
        grid.Build(points.data(), static_cast<int>(points.size()), cell);
        EXPECT_LE(grid.cellCount(), 1 << 16);
        std::vector<int> seen;
        grid.ForEachNear(0.0f, 0.0f, 1.0f, [&](const NeighbourGrid::Item& it) { seen.push_back(it.id); });
        EXPECT_NE(seen.end(), std::find(seen.begin(), seen.end(), 1)) << "cell " << cell;
        EXPECT_NE(seen.end(), std::find(seen.begin(), seen.end(), 5)) << "cell " << cell;
        // Such a look has no right answer; it only has to return.
        grid.ForEachNear(nan, 0.0f, nan, [](const NeighbourGrid::Item&) {});
    }
}

}  // namespace
}  // namespace engine::test
