// The sample wanderer, and the demo scene that uses it: agents keep walking to fresh points of the
// mesh, never through what the mesh leaves out.
#include <nlohmann/json.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_wanderer.h"
#include "nav_test_level.h"

namespace engine::test {
namespace {

NavWanderer* MakeWanderer(NavMeshAgent* agent, float range) {
    auto* w = agent->gameObject()->AddComponent<NavWanderer>();
    w->range = range;
    w->pauseMin = 0.0f;
    w->pauseMax = 0.2f;
    return w;
}

TEST_F(NavTest, WandererWalksLegAfterLegWithinItsRangeAndAroundWalls) {
    Random::Seed(7);
    MakeLevel({30, 30});
    AddWall({0, 1, 0}, {16, 2, 1});
    NavMeshAgent* agent = MakeAgent({0, 0, -6});
    NavWanderer* wanderer = MakeWanderer(agent, 8.0f);
    float farthest = 0.0f;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Step();
        const glm::vec3 p = agent->transform().position();
        farthest = std::max(farthest, DistanceXZ(p, wanderer->home()));
        ASSERT_FALSE(std::abs(p.x) < 8.0f && std::abs(p.z) < 0.5f) << "inside the wall at " << p.x << ", " << p.z;
        ASSERT_TRUE(agent->isOnNavMesh());
    }
    EXPECT_GE(wanderer->legsStarted(), 5) << "30 s of short legs with short pauses";
    EXPECT_GT(farthest, 3.0f);
    // Points are drawn within the range; the path to them may bulge around the wall a little.
    EXPECT_LT(farthest, 8.0f + 1.0f);
}

TEST_F(NavTest, WandererThatMakesNoHeadwayPicksAnotherPoint) {
    MakeLevel({30, 30});
    NavMeshAgent* agent = MakeAgent({0, 0, 0});
    NavWanderer* wanderer = MakeWanderer(agent, 12.0f);
    wanderer->minLeg = 8.0f;
    ASSERT_GE(StepUntil([&] { return wanderer->legsStarted() == 1 && agent->hasPath(); }, 60), 0);
    agent->SetStopped(true);  // held in place, as a unit pinned in a crowd
    Step(static_cast<int>(60 * (wanderer->giveUpAfter - 0.5f)));
    EXPECT_EQ(1, wanderer->legsStarted()) << "not before giveUpAfter";
    Step(60);
    EXPECT_EQ(2, wanderer->legsStarted());
}

TEST_F(NavTest, WandererWithoutAMeshWaitsQuietly) {
    NavMeshAgent* agent = MakeAgent({0, 0, 0});
    NavWanderer* wanderer = MakeWanderer(agent, 5.0f);
    Step(60);
    EXPECT_EQ(0, wanderer->legsStarted());
    EXPECT_FALSE(wanderer->PickDestination());
}

// The demo scene without its drawing: the level, its obstacles and the walkers' agents.
Json NavigationPartOf(const Json& node) {
    Json out = node;
    out.erase("prefab");  // the rig: drawing and animation only
    if (auto comps = out.find("components"); comps != out.end()) {
        Json kept = Json::array();
        for (const Json& c : *comps)
            if (ComponentRegistry::Find(c.value("type", ""))) kept.push_back(c);
        *comps = kept;
    }
    if (auto kids = out.find("children"); kids != out.end())
        for (Json& k : *kids) k = NavigationPartOf(k);
    return out;
}

TEST_F(NavTest, DemoSceneWalkersAllKeepWandering) {
    auto scene = Resources::LoadJson("Scenes/WorldDemo");
    ASSERT_TRUE(scene);
    std::vector<NavWanderer*> wanderers;
    std::vector<NavMeshObstacle*> obstacles;
    for (const Json& object : (*scene)["objects"]) {
        GameObject* g = BuildFromDocument(std::make_shared<Json>(NavigationPartOf(object)));
        ASSERT_TRUE(g);
        if (auto* w = g->GetComponent<NavWanderer>()) wanderers.push_back(w);
        g->GetComponentsInChildren<NavMeshObstacle>(obstacles);
    }
    ASSERT_EQ(50u, wanderers.size());
    ASSERT_GE(obstacles.size(), 10u);
    Step(60 * 25);  // legs of up to twice the range at walking pace
    ASSERT_TRUE(NavMesh::IsLoaded());
    for (NavWanderer* w : wanderers) {
        SCOPED_TRACE(w->gameObject()->name());
        auto* agent = w->gameObject()->GetComponent<NavMeshAgent>();
        EXPECT_TRUE(agent->isOnNavMesh());
        EXPECT_GE(w->legsStarted(), 2) << "remaining " << agent->remainingDistance() << " speed " << glm::length(agent->velocity())
                                       << " pending " << agent->pathPending() << " path " << agent->hasPath();
        const glm::vec3 p = agent->transform().position();
        for (NavMeshObstacle* o : obstacles) {
            const glm::vec3 local = o->transform().InverseTransformPoint(p);
            const glm::vec3 half = o->size * 0.5f;
            EXPECT_FALSE(std::abs(local.x) < half.x && std::abs(local.z) < half.z)
                << "inside " << o->gameObject()->name();
        }
    }
}

}  // namespace
}  // namespace engine::test
