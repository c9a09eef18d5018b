// Many bodies wandering in and out of sensors, some switched off and on: over many steps the events
// must follow the overlaps exactly, in the documented order. The model below keeps the pairs in
// first-contact order the simple way; the physics keeps them in its own tables.
#include <random>

#include "physics_fixture.h"

namespace {
using glm::vec3;

class TriggerChurn : public PhysicsFixture {};

constexpr int kSensors = 4;
constexpr int kBodies = 120;
constexpr float kSensorRadius = 2.0f, kBodyRadius = 0.1f;

// Grid places at odd quarters: no body ever sits exactly at touching distance from a sensor.
vec3 RandomPlace(std::mt19937& rng) {
    const int column = std::uniform_int_distribution<int>(0, 45)(rng);
    const int row = std::uniform_int_distribution<int>(0, 9)(rng);
    return {-2.25f + 0.5f * static_cast<float>(column), 0, -2.25f + 0.5f * static_cast<float>(row)};
}

vec3 SensorPlace(int i) { return {6.0f * static_cast<float>(i), 0, 0}; }

bool Inside(vec3 body, int sensor) {
    const vec3 d = body - SensorPlace(sensor);
    const float r = kSensorRadius + kBodyRadius;
    return glm::dot(d, d) < r * r;
}

TEST_F(TriggerChurn, EventsFollowTheOverlapsStepByStep) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> chance(0.0f, 1.0f);
    for (int i = 0; i < kSensors; ++i) Sphere("S" + std::to_string(i), SensorPlace(i), kSensorRadius, true);
    std::vector<engine::SphereCollider*> bodies;
    std::vector<vec3> place;
    std::vector<bool> active(kBodies, true);
    std::vector<int> registration(kBodies);  // the order bodies were last switched on
    for (int j = 0; j < kBodies; ++j) {
        place.push_back(RandomPlace(rng));
        bodies.push_back(Sphere("B" + std::to_string(j), place.back(), kBodyRadius, false));
        registration[j] = j;
    }
    int registrations = kBodies;

    struct Pair {
        int sensor, body;
    };
    std::vector<Pair> live;  // in first-contact order
    size_t peakLive = 0;
    for (int step = 0; step < 240; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        if (step > 0) {
            for (int j = 0; j < kBodies; ++j) {
                if (active[j] && chance(rng) < 0.03f) {
                    bodies[j]->gameObject()->SetActive(false);
                    active[j] = false;
                } else if (!active[j] && chance(rng) < 0.3f) {
                    bodies[j]->gameObject()->SetActive(true);
                    active[j] = true;
                    registration[j] = registrations++;
                } else if (active[j] && chance(rng) < 0.3f) {
                    place[j] = RandomPlace(rng);
                    bodies[j]->transform().SetPosition(place[j]);
                }
            }
        }
        Log sensorLines;
        for (const std::string& line : StepAndTake())
            if (line[0] == 'S') sensorLines.push_back(line);

        const auto line = [](const Pair& p, const char* event) {
            return "S" + std::to_string(p.sensor) + " " + event + " B" + std::to_string(p.body);
        };
        Log exits, enters, stays;
        std::vector<Pair> kept;
        for (const Pair& p : live) {
            if (!active[p.body]) continue;  // switched off: ends without a word
            if (!Inside(place[p.body], p.sensor)) {
                exits.push_back(line(p, "exit"));
                continue;
            }
            stays.push_back(line(p, "stay"));
            kept.push_back(p);
        }
        std::vector<Pair> fresh;
        for (int i = 0; i < kSensors; ++i)
            for (int j = 0; j < kBodies; ++j) {
                if (!active[j] || !Inside(place[j], i)) continue;
                bool known = false;
                for (const Pair& p : kept) known = known || (p.sensor == i && p.body == j);
                if (!known) fresh.push_back({i, j});
            }
        // Sensors were switched on first, so a new pair's order is its sensor's, then its body's.
        std::sort(fresh.begin(), fresh.end(), [&](const Pair& a, const Pair& b) {
            return a.sensor != b.sensor ? a.sensor < b.sensor : registration[a.body] < registration[b.body];
        });
        for (const Pair& p : fresh) {
            enters.push_back(line(p, "enter"));
            kept.push_back(p);
        }
        live = kept;
        peakLive = std::max(peakLive, live.size());

        Log expected = exits;
        expected.insert(expected.end(), enters.begin(), enters.end());
        expected.insert(expected.end(), stays.begin(), stays.end());
        ASSERT_EQ(sensorLines, expected);
    }
    // The run must have held many pairs at once, or it proved little about a table of pairs.
    EXPECT_GT(peakLive, 40u);
}

}  // namespace
