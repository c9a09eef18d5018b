// Collision costs against the fight budget: 300 units, each with a body capsule and a range sensor of
// radius 8, moving every frame as four squads that circle and cross, plus 600 ray and overlap
// queries per frame. Allocations per frame are counted, Bullet's own included.
#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/register.h"
#include "engine/physics/sphere_collider.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSquads = 4;
constexpr int kPerSquad = 75;
constexpr float kSensorRadius = 8.0f;

// Bullet allocates through its own hook; count those too.
void* CountedBulletAlloc(size_t size) {
    bench::NoteAllocation();
    return std::malloc(size);
}
struct BulletAllocCounter {
    BulletAllocCounter() { btAlignedAllocSetCustom(&CountedBulletAlloc, &FreeBullet); }
    static void FreeBullet(void* p) { std::free(p); }
};

// What a target sensor does with its callbacks: keeps the units in range, as the squads' do.
class InRange final : public Component {
public:
    std::vector<Collider*> units;
    size_t enters = 0;
    InRange() { units.reserve(kSquads * kPerSquad); }
    unsigned frameHooks() const override { return 0; }
    void OnTriggerEnter(Collider* c) override {
        units.push_back(c);
        ++enters;
    }
    void OnTriggerExit(Collider* c) override {
        for (size_t i = 0; i < units.size(); ++i)
            if (units[i] == c) {
                units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
};

struct Unit {
    GameObject* body;
    InRange* sensor;
    glm::vec3 slot;
};

struct Squad {
    std::vector<Unit> units;
    float phase = 0.0f;
    float orbit = 0.0f;
    float direction = 1.0f;
};

// Two squads of the player's side and two of enemies, circling the middle so that they meet and cross.
struct Fight {
    Fight() {
        Log::SetSink([](LogLevel, std::string_view) {});
        Resources::SetRoots({BRASSWICK_BENCH_CONTENT_DIR});
        RegisterPhysicsComponents();
        InstallPhysics(engine);
        physics = engine.FindSystem<PhysicsSystem>();
        const int ground = Layers::NameToLayer("Ground"), obstacle = Layers::NameToLayer("Obstacle");
        GameObject* floor = GameObject::Create("Ground");
        floor->SetLayer(ground);
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {120, 1, 120};
        for (int i = 0; i < 16; ++i) {
            GameObject* crate = GameObject::Create("Crate");
            crate->SetLayer(obstacle);
            crate->transform().SetPosition({-42.0f + 28.0f * static_cast<float>(i % 4), 1, -42.0f + 28.0f * static_cast<float>(i / 4)});
            crate->AddComponent<BoxCollider>()->size = {3, 2, 3};
        }
        const int sides[2][2] = {{Layers::NameToLayer("Player"), Layers::NameToLayer("PlayerProjectile")},
                                 {Layers::NameToLayer("Enemy"), Layers::NameToLayer("EnemySensor")}};
        for (int s = 0; s < kSquads; ++s) {
            Squad squad;
            squad.phase = static_cast<float>(s) * 1.5707963f;
            squad.orbit = 14.0f + 4.0f * static_cast<float>(s);
            squad.direction = s < 2 ? 1.0f : -1.0f;
            const int* layers = sides[s % 2];
            for (int i = 0; i < kPerSquad; ++i) {
                const float ring = 1.0f + static_cast<float>(i / 12);
                const float a = 6.2831853f * static_cast<float>(i % 12) / 12.0f;
                const glm::vec3 slot{std::cos(a) * ring * 1.2f, 0.9f, std::sin(a) * ring * 1.2f};
                GameObject* g = GameObject::Create("Unit");
                g->SetLayer(layers[0]);
                g->SetActive(false);
                auto* capsule = g->AddComponent<CapsuleCollider>();
                capsule->radius = 0.4f;
                capsule->height = 1.8f;
                GameObject* eye = GameObject::Create("Sensor");
                eye->SetLayer(layers[1]);
                eye->transform().SetParent(&g->transform(), false);
                auto* sphere = eye->AddComponent<SphereCollider>();
                sphere->isTrigger = true;
                sphere->radius = kSensorRadius;
                auto* range = eye->AddComponent<InRange>();
                g->transform().SetPosition(Centre(squad, 0.0f) + slot);
                g->SetActive(true);
                squad.units.push_back({g, range, slot});
            }
            squads.push_back(std::move(squad));
        }
        found.reserve(64);
        // One whole turn of the fight first, queries included: every pair it will form has been
        // formed, lists and query scratch grown.
        for (int i = 0; i < 1560; ++i) Frame(true);
    }
    ~Fight() { engine.Shutdown(); }

    // Squads turn at one angular speed, two each way round, so the fight repeats every turn.
    static constexpr float kTurnRate = 0.25f;  // radians per second: a turn in about 25 s
    static glm::vec3 Centre(const Squad& s, float t) {
        const float a = s.phase + t * kTurnRate * s.direction;
        return {std::cos(a) * s.orbit, 0, std::sin(a) * s.orbit};
    }

    void Move() {
        time += kFrame;
        for (Squad& s : squads) {
            const glm::vec3 centre = Centre(s, time);
            for (Unit& u : s.units) u.body->transform().SetPosition(centre + u.slot);
        }
    }

    // 300 rays (a line of fire as long as the sensor's reach, towards the squad's centre, through the
    // crowd) and 300 sphere overlaps (the contact and pick-up checks), on the masks the game would use.
    int Queries() {
        const uint32_t shotMask = Layers::Mask({"Enemy", "Boss", "Pile", "Obstacle"});
        const uint32_t touchMask = Layers::Mask({"Player", "Ally", "Pickup"});
        int answers = 0;
        for (Squad& s : squads) {
            const glm::vec3 centre = Centre(s, time) + glm::vec3(0, 0.9f, 0);
            for (Unit& u : s.units) {
                const glm::vec3 from = u.body->transform().position();
                RaycastHit hit;
                const glm::vec3 toCentre = centre - from;
                const glm::vec3 dir = glm::dot(toCentre, toCentre) > 1e-4f ? toCentre : glm::vec3(0, 0, 1);
                answers += Physics::Raycast(from, dir, kSensorRadius, shotMask, hit, QueryTriggers::Ignore) ? 1 : 0;
                answers += Physics::OverlapSphere(from, 1.5f, touchMask, found, QueryTriggers::Ignore);
            }
        }
        return answers;
    }

    // The physics step is driven directly, so that the figures are collision work alone.
    void Frame(bool queries) {
        Move();
        physics->FixedStep(kFrame);
        pairSum += static_cast<double>(physics->stats().triggerPairs);
        if (queries) benchmark::DoNotOptimize(Queries());
    }

    size_t Enters() const {
        size_t n = 0;
        for (const Squad& s : squads)
            for (const Unit& u : s.units) n += u.sensor->enters;
        return n;
    }

    BulletAllocCounter counter;
    Engine engine;
    PhysicsSystem* physics = nullptr;
    std::vector<Squad> squads;
    std::vector<Collider*> found;
    float time = 0.0f;
    double pairSum = 0.0;
};

// Each run covers the same ten seconds of the fight after the same warm-up, so runs compare
// alike; "frame" is the time per frame.
constexpr int kFramesPerRun = 600;

void Report(benchmark::State& state, Fight& fight, uint64_t allocations, size_t enters, double pairsBefore) {
    const double frames = static_cast<double>(state.iterations()) * kFramesPerRun;
    const PhysicsStats stats = fight.physics->stats();
    state.counters["frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["colliders"] = static_cast<double>(stats.colliders);
    state.counters["sensor_pairs"] = (fight.pairSum - pairsBefore) / frames;  // live pairs, on average
    state.counters["enters/frame"] = static_cast<double>(fight.Enters() - enters) / frames;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
}

template <class Body>
void Run(benchmark::State& state, Body body) {
    Fight fight;
    const size_t enters = fight.Enters();
    const double pairsBefore = fight.pairSum;
    const uint64_t before = bench::AllocationCount();

    for (auto _ : state)
        for (int i = 0; i < kFramesPerRun; ++i) body(fight);
    Report(state, fight, bench::AllocationCount() - before, enters, pairsBefore);
}

// The step alone: 300 moved units and 300 moved sensors, pairs found and callbacks delivered.
void BM_Sensors300_Step(benchmark::State& state) {
    Run(state, [](Fight& f) { f.Frame(false); });
}
// The 600 queries alone, while the fight goes on (the step is outside the timing).
void BM_Queries600(benchmark::State& state) {
    Run(state, [&state](Fight& f) {
        state.PauseTiming();
        f.Frame(false);
        state.ResumeTiming();
        benchmark::DoNotOptimize(f.Queries());
    });
}
// One fight frame of collision work: move, step, callbacks, 600 queries.
void BM_Sensors300_Queries600_Frame(benchmark::State& state) {
    Run(state, [](Fight& f) { f.Frame(true); });
}
BENCHMARK(BM_Sensors300_Step)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_Queries600)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_Sensors300_Queries600_Frame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
