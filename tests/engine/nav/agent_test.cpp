/*
 * Runs agents on small generated meshes and checks where they end up, how fast they move and what
 * they report. A test builds the ground and walls, creates agents, gives them destinations and
 * then advances the simulation at 60 frames a second. StepUntil advances until a condition holds
 * and yields a negative number if the frame limit passes first, hence the checks against 0.
 * Distances are in metres and mostly measured in the XZ plane, so small height differences of the
 * mesh do not count.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "nav_test_level.h"

namespace engine::test {
namespace {

// Both parts are needed: while a search is waiting there may be no path yet, and hasPath alone
// would then look like an arrival. An agent that was never given a destination also counts as
// arrived, so callers check SetDestination first.
bool Arrived(const NavMeshAgent& a) { return !a.pathPending() && !a.hasPath(); }

TEST_F(NavTest, AgentWalksAroundAWallToItsDestination) {
    MakeLevel({30, 30});
    // The wall covers x from -8 to 8 and z from -0.5 to 0.5, straight across the line from start
    // to goal. The trail checks below use these numbers.
    AddWall({0, 1, 0}, {16, 2, 1});
    NavMeshAgent* agent = MakeAgent({0, 0, -6});
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    EXPECT_TRUE(agent->pathPending() || agent->hasPath());

    std::vector<glm::vec3> trail;
    const int frames = StepUntil(
        [&] {
            // The condition runs as the simulation advances, which makes it a convenient place to
            // record the trail.
            trail.push_back(agent->transform().position());
            return Arrived(*agent);
        },
        60 * 12);
    ASSERT_GE(frames, 0) << "not there after 12 s; at " << agent->transform().position().x << ", "
                         << agent->transform().position().z;
    EXPECT_LT(DistanceXZ(agent->transform().position(), {0, 0, 6}), 0.1f);
    float widest = 0.0f;
    for (glm::vec3 p : trail) {
        widest = std::max(widest, std::abs(p.x));
        ASSERT_FALSE(std::abs(p.x) < 8.0f && std::abs(p.z) < 0.5f) << "walked through the wall at " << p.x << ", " << p.z;
    }
    EXPECT_GT(widest, 8.0f);
    // About 21 m at 3.5 m/s: a bit over 6 s with turns and braking.
    EXPECT_GT(frames, 60 * 5);
}

TEST_F(NavTest, SetDestinationRefusesUnreachablePoints) {
    // The two grounds span x from -10 to -2 and from 2 to 10. The 4 m gap makes them separate
    // pieces, so a point can be on the mesh and still be out of reach.
    MakeLevel({8, 8}, {-6, 0, 0});
    AddGround({8, 8}, {6, 0, 0});
    NavMeshAgent* agent = MakeAgent({-6, 0, 0});
    Step();
    EXPECT_FALSE(agent->SetDestination({6, 0, 0})) << "another piece of mesh";
    EXPECT_FALSE(agent->SetDestination({-6, 30, 0})) << "far above the mesh";
    EXPECT_FALSE(agent->SetDestination({40, 0, 0})) << "far off the mesh";
    EXPECT_FALSE(agent->hasPath());
    // The same agent accepts a point on its own piece, so the refusals above were about the points
    // and not about the agent.
    EXPECT_TRUE(agent->SetDestination({-4, 0, 2}));
}

TEST_F(NavTest, WarpMovesAtOnceAndStaysOnTheMesh) {
    MakeLevel();
    NavMeshAgent* agent = MakeAgent({-5, 0, 0});
    Step();
    ASSERT_TRUE(agent->SetDestination({-5, 0, 8}));
    // Gets the agent walking, so the warp has a live path to discard.
    Step(10);

    ASSERT_TRUE(agent->Warp({5, 0.6f, 3}));
    EXPECT_LT(DistanceXZ(agent->transform().position(), {5, 0, 3}), 1e-3f);
    EXPECT_NEAR(0.0f, agent->transform().position().y, 0.25f) << "snapped down onto the ground";
    EXPECT_FALSE(agent->hasPath()) << "a warp drops the path";
    // Half a second is long enough for leftover velocity or an old target to pull the agent away.
    Step(30);
    EXPECT_LT(DistanceXZ(agent->transform().position(), {5, 0, 3}), 0.05f) << "and it stays there";

    // Just past the edge: it lands on the nearest mesh point, inside the eroded border.
    ASSERT_TRUE(agent->Warp({10.2f, 0, 0}));
    // The ground ends at 10 and the mesh is pulled in by the agent radius of 0.5, which puts the
    // border near 9.5. The range leaves some room on both sides of that.
    EXPECT_LE(agent->transform().position().x, 9.6f);
    EXPECT_GE(agent->transform().position().x, 9.1f);

    const glm::vec3 before = agent->transform().position();
    EXPECT_FALSE(agent->Warp({40, 0, 0}));
    // Compared exactly: a refused warp must not move the agent at all.
    EXPECT_EQ(before, agent->transform().position());
}

class StoppingDistance : public NavTest, public ::testing::WithParamInterface<float> {};

TEST_P(StoppingDistance, AgentStopsThatFarFromTheDestinationAndStays) {
    MakeLevel();
    NavMeshAgent* agent = MakeAgent({-8, 0, 0});
    agent->stoppingDistance = GetParam();
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    ASSERT_GE(StepUntil([&] { return Arrived(*agent); }, 60 * 10), 0);
    // One more second after arrival, so drifting or creeping closer would show.
    Step(60);
    const float left = DistanceXZ(agent->transform().position(), {8, 0, 0});
    // At 0 the agent should stand on the goal, so one upper bound is enough. Otherwise stopping
    // too early is as wrong as stopping too late, and the distance is checked from both sides.
    if (GetParam() == 0.0f)
        EXPECT_LT(left, 0.1f);
    else
        EXPECT_NEAR(GetParam(), left, 0.15f);
    EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
    // The remaining distance is still reported after arrival, when hasPath is already false. With
    // 4.0 it reads about 4, not 0.
    EXPECT_NEAR(left, agent->remainingDistance(), 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Distances, StoppingDistance, ::testing::Values(0.0f, 1.5f, 4.0f));

struct Pace {
    float speed, acceleration;
};
class SpeedAndAcceleration : public NavTest, public ::testing::WithParamInterface<Pace> {};

TEST_P(SpeedAndAcceleration, AgentGathersPaceAtItsAccelerationUpToItsSpeed) {
    const Pace pace = GetParam();
    // The 56 m run leaves room for both speed changes before the goal comes near.
    MakeLevel({60, 20});
    NavMeshAgent* agent = MakeAgent({-28, 0, 0});
    agent->speed = pace.speed;
    agent->acceleration = pace.acceleration;
    agent->autoBraking = false;
    Step();
    ASSERT_TRUE(agent->SetDestination({28, 0, 0}));
    Step();  // the path search
    // 3.5 m/s at 8 m/s² takes 0.4375 s, so half is 13 frames. By then the agent should move at
    // about half its speed, and the bounds of a quarter and three quarters allow for a frame or
    // two either way.
    const float rampSeconds = pace.speed / pace.acceleration;
    const int half = static_cast<int>(0.5f * rampSeconds * 60.0f);
    Step(half);
    const float early = glm::length(agent->velocity());
    EXPECT_LT(early, 0.75f * pace.speed) << "no faster than the acceleration allows";
    EXPECT_GT(early, 0.25f * pace.speed);
    // A full ramp plus half a second, enough to reach the speed and settle.
    Step(static_cast<int>(rampSeconds * 60.0f) + 30);
    EXPECT_NEAR(pace.speed, glm::length(agent->velocity()), 0.05f * pace.speed);
    // A new speed takes effect while walking.
    agent->speed = pace.speed * 0.5f;
    Step(static_cast<int>(rampSeconds * 60.0f) + 30);
    EXPECT_NEAR(pace.speed * 0.5f, glm::length(agent->velocity()), 0.05f * pace.speed);
}

INSTANTIATE_TEST_SUITE_P(Paces, SpeedAndAcceleration, ::testing::Values(Pace{2.0f, 4.0f}, Pace{5.0f, 20.0f}, Pace{3.5f, 8.0f}));

TEST_F(NavTest, ResetPathStopsTheAgent) {
    MakeLevel();
    NavMeshAgent* agent = MakeAgent({-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    Step(60);
    // Without real motion at this point, standing still later would prove nothing.
    ASSERT_GT(glm::length(agent->velocity()), 1.0f);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(0.0f, agent->remainingDistance());
    // The first second is for braking; the position is sampled after it and must not change during
    // the next.
    Step(60);
    const glm::vec3 stopped = agent->transform().position();
    Step(60);
    EXPECT_LT(glm::distance(stopped, agent->transform().position()), 1e-3f);
    EXPECT_LT(stopped.x, 4.0f) << "it did not go on to the old destination";
}

TEST_F(NavTest, IsStoppedHoldsTheAgentButKeepsItsPath) {
    MakeLevel();
    NavMeshAgent* agent = MakeAgent({-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    Step(40);
    agent->SetStopped(true);
    Step(60);  // brakes within 0.5 s
    const glm::vec3 held = agent->transform().position();
    Step(60);
    EXPECT_LT(glm::distance(held, agent->transform().position()), 1e-3f);
    // This is the difference from ResetPath: the path and its remaining length survive the halt.
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 4.0f);

    agent->SetStopped(false);
    // Walking resumes without a new SetDestination, so the kept path must still be usable.
    ASSERT_GE(StepUntil([&] { return Arrived(*agent); }, 60 * 10), 0);
    EXPECT_LT(DistanceXZ(agent->transform().position(), {8, 0, 0}), 0.1f);
}

TEST_F(NavTest, RemainingDistanceFollowsThePathAndShrinks) {
    MakeLevel({30, 30});
    AddWall({0, 1, 0}, {16, 2, 1});
    NavMeshAgent* agent = MakeAgent({0, 0, -6});
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    Step(2);
    ASSERT_TRUE(agent->hasPath());
    NavMeshPath path;
    // Computes the route separately, from where the agent stands now, as a yardstick for its own
    // figure. A straight-line distance would fall far short of the way around the wall.
    ASSERT_TRUE(NavMesh::CalculatePath(agent->transform().position(), {0, 0, 6}, path));
    EXPECT_NEAR(path.Length(), agent->remainingDistance(), 0.5f) << "along the path, not straight (12 m)";
    float last = agent->remainingDistance();
    // Thirty frames at 3.5 m/s cover about 1.75 m, so a drop of more than 0.5 m leaves slack for
    // turns. The eight rounds last 4 s, less than the walk takes, so the agent has not arrived
    // before the loop ends.
    for (int i = 0; i < 8; ++i) {
        Step(30);
        const float now = agent->remainingDistance();
        EXPECT_LT(now, last - 0.5f) << "after " << (i + 1) * 30 << " more frames";
        last = now;
    }
}

TEST_F(NavTest, MoveSlidesAlongTheMeshAndStopsAtItsEdge) {
    MakeLevel();
    NavMeshAgent* agent = MakeAgent({6, 0, 0});
    Step();
    agent->Move({-1, 0, 0.5f});
    // There is no Step in between: Move takes an offset and applies it at once, from (6, 0) to (5,
    // 0.5).
    EXPECT_LT(DistanceXZ(agent->transform().position(), {5, 0, 0.5f}), 1e-3f);
    agent->Move({10, 0, 0});
    EXPECT_LE(agent->transform().position().x, 9.6f);
    EXPECT_GE(agent->transform().position().x, 9.1f);
    // The push of 10 m is cut short along x only, and z is not disturbed by hitting the edge.
    EXPECT_NEAR(0.5f, agent->transform().position().z, 1e-3f);
    Step(10);
    EXPECT_LE(agent->transform().position().x, 9.6f);
}

TEST_F(NavTest, TransformMovedByCodeIsTakenUp) {
    MakeLevel();
    AddWall({0, 1, 0}, {2, 2, 16});
    NavMeshAgent* agent = MakeAgent({-2.2f, 0, 0});
    Step();
    // A small nudge slides along the mesh: into the wall it stops at the border the wall carved
    // (its face at -1 plus the agent radius).
    agent->transform().SetPosition({-1.4f, 0, 0.2f});
    // The position set from outside is picked up during the step. -1.4 is past the border at -1.5,
    // so the agent is put back on its own side.
    Step();
    EXPECT_LE(agent->nextPosition().x, -1.5f) << "clamped out of the carved wall";
    EXPECT_GE(agent->nextPosition().x, -1.8f);
    EXPECT_NEAR(0.2f, agent->nextPosition().z, 1e-3f);
    // The correction also goes back into the transform, so the two positions agree again.
    EXPECT_LT(DistanceXZ(agent->transform().position(), agent->nextPosition()), 1e-4f);
    // A jump across the wall is a warp.
    agent->transform().SetPosition({5, 0, 2});
    Step();
    // Sliding along the mesh would have ended at the wall, so reaching x = 5 shows that the jump
    // was not treated as a nudge.
    EXPECT_LT(DistanceXZ(agent->nextPosition(), {5, 0, 2}), 1e-3f);
    EXPECT_LT(DistanceXZ(agent->transform().position(), {5, 0, 2}), 1e-3f);
}

TEST_F(NavTest, UpdateRotationFacesTheWayTheAgentWalks) {
    MakeLevel();
    NavMeshAgent* turning = MakeAgent({-8, 0, -3}, "turning");
    NavMeshAgent* fixed = MakeAgent({-8, 0, 3}, "fixed");
    // The second agent walks the same way on a lane 6 m apart and shows that facing +z is the
    // starting direction, kept when rotation is left alone.
    fixed->updateRotation = false;
    ASSERT_TRUE(turning->SetDestination({8, 0, -3}));
    ASSERT_TRUE(fixed->SetDestination({8, 0, 3}));
    // The turn takes 0.75 s, or 45 frames, so 60 are enough. A component above 0.99 means within
    // about 8 degrees.
    Step(60);  // 90 degrees at 120 degrees a second
    EXPECT_GT(turning->transform().forward().x, 0.99f);
    EXPECT_GT(fixed->transform().forward().z, 0.99f);
}

TEST_F(NavTest, DisabledAgentLeavesTheCrowd) {
    MakeLevel();
    NavMeshAgent* agent = MakeAgent({-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    Step(30);
    agent->SetEnabled(false);
    const glm::vec3 at = agent->transform().position();
    Step(60);
    // Exact equality, because a disabled agent is not to be moved at all, even though it was
    // walking.
    EXPECT_EQ(at, agent->transform().position());
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({8, 0, 0}));
    agent->SetEnabled(true);
    Step();
    EXPECT_TRUE(agent->isOnNavMesh());
    // The destination is given anew after enabling; the test does not rely on the old one coming
    // back.
    EXPECT_TRUE(agent->SetDestination({8, 0, 0}));
    ASSERT_GE(StepUntil([&] { return Arrived(*agent); }, 60 * 10), 0);
}

TEST_F(NavTest, DestinationAskedForOffTheMeshIsWalkedOnceTheAgentIsOnIt) {
    MakeLevel();
    Step();
    // x = 40 is far outside the ground, so the agent exists without a place on the mesh.
    NavMeshAgent* agent = MakeAgent({40, 0, 0});
    Step(3);
    ASSERT_FALSE(agent->isOnNavMesh());
    // Accepted because the destination itself is on the mesh; the agent's own position is not held
    // against it. A disabled agent, by contrast, is refused.
    ASSERT_TRUE(agent->SetDestination({5, 0, 5}));
    Step(5);  // its search comes up while the agent is still off the mesh
    // Now a path can be found. The earlier attempt must not have used up the request, or the agent
    // would wait without end.
    agent->transform().SetPosition({-5, 0, -5});
    ASSERT_GE(StepUntil([&] { return Arrived(*agent); }, 60 * 10), 0) << "left pending for ever";
    EXPECT_LT(DistanceXZ(agent->transform().position(), {5, 0, 5}), 0.1f);
}

TEST_F(NavTest, PathSearchesAreSpreadOverFrames) {
    // Changes a copy of the current settings, so the other values stay as they are.
    NavCrowdSettings s = nav_->settings();
    s.maxNewPathsPerFrame = 8;
    nav_->SetSettings(s);
    MakeLevel({40, 40});
    std::vector<NavMeshAgent*> agents;
    // Places the agents in rows of eight, 1.5 m apart, x from -15 to -4.5 and z from -15 to -9.
    // Adding 20 to both still lands inside the 40 m ground.
    for (int i = 0; i < 40; ++i) agents.push_back(MakeAgent({-15.0f + static_cast<float>(i % 8) * 1.5f, 0, -15.0f + static_cast<float>(i / 8) * 1.5f}));
    Step();
    for (NavMeshAgent* a : agents) ASSERT_TRUE(a->SetDestination(a->transform().position() + glm::vec3(20, 0, 20)));
    Step();
    // Forty requests at eight per frame: 8 start in this frame and 32 wait.
    EXPECT_EQ(8, nav_->lastFrame().pathsStarted);
    EXPECT_EQ(32, nav_->lastFrame().pathsWaiting);
    int pending = 0;
    for (NavMeshAgent* a : agents) pending += a->pathPending() ? 1 : 0;
    // A lower bound, since a search that has started may still count as pending.
    EXPECT_GE(pending, 32);
    // Four more frames start the remaining 32, and the fifth is spare.
    Step(5);
    for (NavMeshAgent* a : agents) EXPECT_TRUE(a->hasPath());
}

TEST_F(NavTest, NearbyNewDestinationSlidesThePathWithoutASearch) {
    MakeLevel();
    NavMeshAgent* agent = MakeAgent({-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    Step(3);
    ASSERT_TRUE(agent->hasPath());
    // The goal moves by about 1.1 m while the agent is still far away. Checking pathPending before
    // any further Step shows that no search was queued.
    ASSERT_TRUE(agent->SetDestination({6.5f, 0, 1}));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_LT(DistanceXZ(agent->destination(), {6.5f, 0, 1}), 1e-3f);
    ASSERT_GE(StepUntil([&] { return Arrived(*agent); }, 60 * 10), 0);
    EXPECT_LT(DistanceXZ(agent->transform().position(), {6.5f, 0, 1}), 0.1f);
}

TEST_F(NavTest, AgentsDoNotOverlapWhenTheyCross) {
    MakeLevel();
    NavMeshAgent* a = MakeAgent({-8, 0, 0}, "a");
    // The 0.1 m offset keeps the two from meeting exactly head-on.
    NavMeshAgent* b = MakeAgent({8, 0, 0.1f}, "b");
    ASSERT_TRUE(a->SetDestination({8, 0, 0}));
    ASSERT_TRUE(b->SetDestination({-8, 0, 0}));
    float closest = 100.0f;
    StepUntil(
        [&] {
            // Taken while the simulation runs, because the gap is smallest in passing and not at
            // the end.
            closest = std::min(closest, DistanceXZ(a->transform().position(), b->transform().position()));
            return Arrived(*a) && Arrived(*b);
        },
        60 * 12);
    EXPECT_GT(closest, 0.8f) << "two radii of 0.5, give or take the crowd's slack";
    EXPECT_LT(DistanceXZ(a->transform().position(), {8, 0, 0}), 0.3f);
}

// Two packed squads of soldiers (radius 0.4, slots 1.2 m apart) run through each other head-on.
// With a neighbour range cut to the slot spacing, half a dozen of them lock in a knot in the
// middle and never get through; at the default range they all do.
TEST_F(NavTest, PackedSquadsRunThroughEachOtherAndKeepTheirSpacing) {
    MakeLevel({30, 20});
    struct Soldier {
        NavMeshAgent* agent;
        glm::vec3 goal;
    };
    std::vector<Soldier> soldiers;
    for (int side = 0; side < 2; ++side)
        for (int row = 0; row < 4; ++row)
            for (int file = 0; file < 3; ++file) {
                // The columns stand at 8, 9.2 and 10.4 m on either side and the rows at -1.8,
                // -0.6, 0.6 and 1.8, which makes 24 soldiers. Each goal mirrors x and keeps z, so
                // it is a starting slot of the other squad, and no two soldiers share one.
                const float x = (side == 0 ? -1.0f : 1.0f) * (8.0f + 1.2f * static_cast<float>(file));
                const glm::vec3 slot(x, 0, -1.8f + 1.2f * static_cast<float>(row));
                NavMeshAgent* agent = MakeAgent(slot, "soldier");
                agent->radius = 0.4f;
                agent->speed = 4.5f;
                soldiers.push_back({agent, glm::vec3(-slot.x, 0, slot.z)});
            }
    Step();
    for (const Soldier& s : soldiers) ASSERT_TRUE(s.agent->SetDestination(s.goal));
    float closest = 100.0f;
    // Measures and decides in one go. The pair distances come first, because the early return
    // below would otherwise skip the measurement while anyone is still on the way.
    const auto allThere = [&] {
        for (size_t i = 0; i < soldiers.size(); ++i)
            for (size_t j = i + 1; j < soldiers.size(); ++j)
                closest = std::min(closest, DistanceXZ(soldiers[i].agent->transform().position(),
                                                       soldiers[j].agent->transform().position()));
        for (const Soldier& s : soldiers)
            if (DistanceXZ(s.agent->transform().position(), s.goal) > 1.0f) return false;
        return true;
    };
    // Arrivals are nudged by later ones settling beside them, hence a metre.
    EXPECT_GE(StepUntil(allThere, 60 * 30), 0) << "every soldier reaches the other side";
    // Soldiers start 1.2 m apart, so a smaller value arises during the run itself. Touching would
    // be 0.8.
    EXPECT_GT(closest, 0.6f) << "two radii of 0.4, give or take the crowd's slack";
}

}  // namespace
}  // namespace engine::test
