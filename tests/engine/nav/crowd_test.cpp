// The crowd's own frame: long paths through the path queue, neighbours on other floors, and a
// full crowd that takes agents in as places free up.
#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "nav_system_impl.h"
#include "nav_test_level.h"

namespace engine::test {
namespace {

bool Arrived(const NavMeshAgent& a) { return !a.pathPending() && !a.hasPath(); }

// Counts error lines while it lives.
struct ErrorCount {
    int errors = 0;
    LogSink previous;
    ErrorCount() : previous(Log::SetSink([this](LogLevel level, std::string_view) { errors += level == LogLevel::Error ? 1 : 0; })) {}
    ~ErrorCount() { Log::SetSink(previous); }
};

// The crowd's record of an agent, found by the agent it serves.
const nav_detail::CrowdAgent* RecordOf(NavSystem& nav, const NavMeshAgent& agent) {
    const nav_detail::Crowd* crowd = nav.impl().crowd.get();
    if (!crowd) return nullptr;
    for (int i = 0; i < crowd->maxAgents(); ++i)
        if (const nav_detail::CrowdAgent* ag = crowd->Agent(i); ag && ag->params.userData == &agent) return ag;
    return nullptr;
}

// Walls across a long hall, their gaps at alternate ends: the way through winds past each of them,
// more polygons than the quick search made when the destination is set can hold, so the rest
// comes from the path queue and is joined on.
TEST_F(NavTest, WindingPathBeyondTheQuickSearchIsFoundInFullAndWalked) {
    MakeLevel({44, 16});
    for (int i = 0; i < 15; ++i) {
        const float x = -17.5f + 2.5f * static_cast<float>(i);
        const float z = (i % 2 == 0) ? 1.5f : -1.5f;  // a 3 m gap at one end or the other
        AddWall({x, 1, z}, {0.6f, 2, 13.0f});
    }
    NavMeshAgent* agent = MakeAgent({-20, 0, 0});
    Step();
    const glm::vec3 goal{20, 0, 0};
    ASSERT_TRUE(agent->SetDestination(goal));
    int longest = 0;
    float farthestFromMiddle = 0.0f;
    const int frames = StepUntil(
        [&] {
            const nav_detail::CrowdAgent* ag = RecordOf(*nav_, *agent);
            if (ag) longest = std::max(longest, ag->corridor.getPathCount());
            farthestFromMiddle = std::max(farthestFromMiddle, std::abs(agent->transform().position().z));
            return Arrived(*agent);
        },
        60 * 90);
    EXPECT_GT(longest, 32) << "no more than the quick search holds: the hall is too simple to test the queue";
    ASSERT_GE(frames, 0) << "not there after 90 s; at " << agent->transform().position().x << ", "
                         << agent->transform().position().z;
    EXPECT_LT(DistanceXZ(agent->transform().position(), goal), 0.1f);
    EXPECT_GT(farthestFromMiddle, 4.5f) << "went round the walls' ends";
    // Some 15 lanes of about 12 m at 3.5 m/s.
    EXPECT_GT(frames, 60 * 45);
}

// Two agents a hand apart across the ground, one on a floor above the other: they are no
// neighbours, so neither pushes the other aside.
TEST_F(NavTest, AgentsOnFloorsAboveEachOtherDoNotPushEachOther) {
    MakeLevel({20, 20});
    AddGround({8, 8}, {0, 3.2f, 0});
    NavMeshAgent* below = MakeAgent({0, 0, 0}, "below");
    NavMeshAgent* above = MakeAgent({0.3f, 3.2f, 0}, "above");
    Step();
    ASSERT_TRUE(below->isOnNavMesh());
    ASSERT_TRUE(above->isOnNavMesh());
    ASSERT_GT(above->transform().position().y, 3.0f) << "placed on the upper floor";
    const glm::vec3 belowAt = below->transform().position(), aboveAt = above->transform().position();
    Step(30);
    EXPECT_LT(DistanceXZ(below->transform().position(), belowAt), 1e-3f);
    EXPECT_LT(DistanceXZ(above->transform().position(), aboveAt), 1e-3f);

    // The same two on one floor are pushed apart: the test above can fail.
    NavMeshAgent* beside = MakeAgent({0.3f, 0, 0}, "beside");
    Step(30);
    EXPECT_GT(DistanceXZ(below->transform().position(), beside->transform().position()), 0.8f);
}

// A big agent looks farther than the small ones the neighbour grid is cut for; the two still see
// each other and keep apart when they meet head-on.
TEST_F(NavTest, BigAndSmallAgentsKeepApartWhenTheyCross) {
    MakeLevel({30, 12});
    NavMeshAgent* small = MakeAgent({-8, 0, 0}, "small");
    small->radius = 0.4f;
    NavMeshAgent* big = MakeAgent({8, 0, 0.2f}, "big");
    big->radius = 1.5f;
    Step();
    ASSERT_TRUE(small->SetDestination({8, 0, 0}));
    ASSERT_TRUE(big->SetDestination({-8, 0, 0}));
    float closest = 100.0f;
    StepUntil(
        [&] {
            closest = std::min(closest, DistanceXZ(small->transform().position(), big->transform().position()));
            return Arrived(*small) && Arrived(*big);
        },
        60 * 12);
    EXPECT_GT(closest, 1.6f) << "radii of 0.4 and 1.5, give or take the crowd's slack";
    EXPECT_LT(DistanceXZ(small->transform().position(), {8, 0, 0}), 0.3f);
    EXPECT_LT(DistanceXZ(big->transform().position(), {-8, 0, 0}), 0.3f);
}

TEST_F(NavTest, FullCrowdTakesTheWaitingAgentWhenAPlaceFrees) {
    NavCrowdSettings s = nav_->settings();
    s.maxAgents = 2;
    nav_->SetSettings(s);
    ErrorCount log;
    MakeLevel();
    NavMeshAgent* first = MakeAgent({-6, 0, -3}, "first");
    NavMeshAgent* second = MakeAgent({-6, 0, 0}, "second");
    NavMeshAgent* third = MakeAgent({-6, 0, 3}, "third");
    Step(3);
    EXPECT_TRUE(first->isOnNavMesh());
    EXPECT_TRUE(second->isOnNavMesh());
    EXPECT_FALSE(third->isOnNavMesh());
    EXPECT_EQ(1, log.errors) << "one clear line, not one a frame";

    first->SetEnabled(false);
    Step();
    ASSERT_TRUE(third->isOnNavMesh()) << "the freed place is taken";
    ASSERT_TRUE(third->SetDestination({6, 0, 3}));
    ASSERT_TRUE(second->SetDestination({6, 0, 0}));
    ASSERT_GE(StepUntil([&] { return Arrived(*third) && Arrived(*second); }, 60 * 10), 0);
    EXPECT_LT(DistanceXZ(third->transform().position(), {6, 0, 3}), 0.1f);
    EXPECT_LT(DistanceXZ(second->transform().position(), {6, 0, 0}), 0.1f);
}

}  // namespace
}  // namespace engine::test
