// Colliders switched off keep their place in the layer trees, parked, for the next collider to take
// over: a switched-off collider must vanish from queries and trigger reports all the same, one that
// takes over a parked place must be found where it is, and one switched on again must enter anew.
#include <algorithm>
#include <cstdint>
#include <set>

#include "physics_fixture.h"

namespace {
using engine::Physics::kAllLayers;
using glm::vec3;

class ParkedLeaves : public PhysicsFixture {
protected:
    static bool Mentions(const Log& log, const std::string& name) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(" " + name) != std::string::npos || line.rfind(name + " ", 0) == 0;
        });
    }
    static Log Without(const Log& log, const std::string& event) {
        Log out;
        for (const std::string& line : log)
            if (line.find(" " + event + " ") == std::string::npos) out.push_back(line);
        return out;
    }
    static std::set<std::string> Found(vec3 center, float radius, engine::QueryTriggers triggers) {
        std::vector<engine::Collider*> out;
        engine::Physics::OverlapSphere(center, radius, kAllLayers, out, triggers);
        std::set<std::string> names;
        for (engine::Collider* c : out) names.insert(c->gameObject()->name());
        return names;
    }
    static std::string RayHit(vec3 from, vec3 direction, engine::QueryTriggers triggers) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(from, direction, 100.0f, kAllLayers, hit, triggers)) return "";
        return hit.gameObject()->name();
    }
};

TEST_F(ParkedLeaves, ASwitchedOffColliderIsNeitherQueriedNorReportedUntilSwitchedOnAgain) {
    struct Case {
        const char* what;
        bool trigger;
        bool wholeObject;  // the object deactivated, rather than the component disabled
    };
    const Case cases[] = {
        {"solid, component off", false, false},
        {"solid, object off", false, true},
        {"trigger, component off", true, false},
        {"trigger, object off", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        engine::InstallPhysics(*engine_, "");
        // A sensor reaching the pooled collider, and a wall behind it on a ray that misses the sensor.
        Sphere("Sensor", {0, 0, 0}, 2.0f, true);
        Box("Wall", {-4, 0, 2.2f}, {1, 4, 4});
        engine::SphereCollider* pooled = Sphere("Pooled", {0, 0, 2.2f}, 0.5f, c.trigger);
        const vec3 rayFrom{3, 0, 2.2f}, rayDirection{-1, 0, 0};
        Step();
        ASSERT_EQ(RayHit(rayFrom, rayDirection, engine::QueryTriggers::Include), "Pooled");

        auto switchTo = [&](bool on) {
            if (c.wholeObject) pooled->gameObject()->SetActive(on);
            else pooled->SetEnabled(on);
        };
        switchTo(false);
        EXPECT_FALSE(Mentions(StepAndTake(3), "Pooled"));
        EXPECT_EQ(Found({0, 0, 2.2f}, 1.0f, engine::QueryTriggers::Include), (std::set<std::string>{"Sensor"}));
        EXPECT_EQ(RayHit(rayFrom, rayDirection, engine::QueryTriggers::Include), "Wall");

        // A fresh start: it enters again at the next step, the sensor (enabled first) first.
        switchTo(true);
        EXPECT_EQ(Without(StepAndTake(), "stay"), (Log{"Sensor enter Pooled", "Pooled enter Sensor"}));
        EXPECT_EQ(Found({0, 0, 2.2f}, 0.1f, engine::QueryTriggers::Include), (std::set<std::string>{"Pooled"}));
        EXPECT_EQ(RayHit(rayFrom, rayDirection, engine::QueryTriggers::Include), "Pooled");
    }
}

TEST_F(ParkedLeaves, AColliderTakingOverAParkedPlaceIsFoundWhereItIsNotWhereTheOldOneWas) {
    Sphere("Sensor", {0, 0, 0}, 1.5f, true);
    engine::SphereCollider* old = Sphere("Old", {0, 0, 1}, 0.5f, false);
    Step();
    old->gameObject()->SetActive(false);
    Step();
    // Enabled on the same layer: it takes the parked place, far from the sensor.
    Sphere("New", {20, 0, 0}, 0.5f, false);
    EXPECT_FALSE(Mentions(StepAndTake(2), "New"));
    EXPECT_EQ(Found({0, 0, 1}, 1.0f, engine::QueryTriggers::Ignore), (std::set<std::string>{}));
    EXPECT_EQ(Found({20, 0, 0}, 0.1f, engine::QueryTriggers::Ignore), (std::set<std::string>{"New"}));
    EXPECT_EQ(RayHit({20, 0, -5}, {0, 0, 1}, engine::QueryTriggers::Ignore), "New");
}

TEST_F(ParkedLeaves, ManyParkedPlacesAmongLiveOnesMeetNothingAndAllFillAgain) {
    // Many triggers and solids of one layer off at once, among live colliders of that layer and under
    // a sensor as large as the world: their parked places must meet nothing, not even each other.
    const int pooledLayer = 8;
    Sphere("Huge", {0, 0, 0}, 500.0f, true);
    // One trigger and one solid of that layer stay on, so that its trees are walked with the parked.
    Sphere("Small", {0, 0, 0}, 1.0f, true, pooledLayer);
    Box("Anchor", {0, -1, 0}, {4, 0.2f, 4}, false, pooledLayer);
    std::vector<engine::Collider*> pooled;
    for (int i = 0; i < 12; ++i) {
        const vec3 at{0.3f * static_cast<float>(i % 4), 0, 0.3f * static_cast<float>(i / 4)};
        const std::string name = "P" + std::to_string(i);
        pooled.push_back(i % 2 ? static_cast<engine::Collider*>(Sphere(name, at, 0.4f, true, pooledLayer))
                               : static_cast<engine::Collider*>(Box(name, at, {0.5f, 0.5f, 0.5f}, false, pooledLayer)));
    }
    Step();
    for (engine::Collider* c : pooled) c->gameObject()->SetActive(false);
    const Log off = StepAndTake(3);
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(Mentions(off, "P" + std::to_string(i))) << i;
    EXPECT_EQ(Found({0, 0, 0}, 5.0f, engine::QueryTriggers::Include),
              (std::set<std::string>{"Huge", "Small", "Anchor"}));

    // Back on, in the reverse order: all found again, each entering the huge sensor once.
    for (auto it = pooled.rbegin(); it != pooled.rend(); ++it) (*it)->gameObject()->SetActive(true);
    const Log on = Without(StepAndTake(), "stay");
    for (int i = 0; i < 12; ++i) {
        const std::string name = "P" + std::to_string(i);
        EXPECT_EQ(std::count(on.begin(), on.end(), "Huge enter " + name), 1) << name;
        EXPECT_EQ(std::count(on.begin(), on.end(), name + " enter Huge"), 1) << name;
    }
    std::set<std::string> expected{"Huge", "Small", "Anchor"};
    for (int i = 0; i < 12; ++i) expected.insert("P" + std::to_string(i));
    EXPECT_EQ(Found({0.45f, 0, 0.3f}, 2.0f, engine::QueryTriggers::Include), expected);
}

TEST_F(ParkedLeaves, QueriesAgreeWithTheCollidersThatAreOnThroughRandomSwitchingAndMoving) {
    // A pool that switches its members on and off and moves them, as projectiles do, checked
    // against a plain list of which are on and where.
    constexpr int kCount = 40;
    std::vector<engine::SphereCollider*> members;
    std::vector<vec3> where(kCount);
    std::vector<bool> on(kCount, true);
    uint32_t seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    for (int i = 0; i < kCount; ++i) {
        where[static_cast<size_t>(i)] = {static_cast<float>(next(20)), 0, static_cast<float>(next(20))};
        members.push_back(Sphere("M" + std::to_string(i), where[static_cast<size_t>(i)], 0.5f, i % 3 == 0));
    }
    for (int step = 0; step < 120; ++step) {
        for (int k = 0; k < 8; ++k) {
            const auto i = static_cast<size_t>(next(kCount));
            if (next(2)) {
                on[i] = !on[i];
                members[i]->gameObject()->SetActive(on[i]);
            } else {
                where[i] = {static_cast<float>(next(20)), 0, static_cast<float>(next(20))};
                members[i]->transform().SetPosition(where[i]);
            }
        }
        Step();
        const vec3 probe{static_cast<float>(next(20)), 0, static_cast<float>(next(20))};
        std::set<std::string> expected;
        for (size_t i = 0; i < members.size(); ++i)
            if (on[i] && glm::length(where[i] - probe) < 3.0f + 0.5f) expected.insert("M" + std::to_string(i));
        ASSERT_EQ(Found(probe, 3.0f, engine::QueryTriggers::Include), expected) << "step " << step;
    }
}

}  // namespace
