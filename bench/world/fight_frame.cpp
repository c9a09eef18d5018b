/*
 * Stages a moving crowd fight and steps it in fixed frames. The constructor installs navigation
 * and physics, restricts layer contacts, builds the level and the units, then runs warm-up frames
 * through the same Frame() that callers use later. Each frame derives squad centres from the
 * accumulated time, sends agents to their slots, runs the optional queries and then steps the
 * engine. Sensor callbacks reach the counters through a file-level pointer, so only one fight at a
 * time can count properly.
 */
#include "fight_frame.h"

#include "crate_field.h"

#include <cmath>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/register.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/register.h"
#include "engine/physics/sphere_collider.h"

namespace world_bench {
namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSquads = 4;
constexpr int kPerSquad = 75;
// Bodies of the two sides, and the sensors that look for the other side's bodies.
constexpr int kBlueBody = 8, kRedBody = 9, kBlueSensor = 10, kRedSensor = 11;

// Dereferenced by the callbacks without a null check, so it has to be set before a sensor can
// report and stay set until the engine has shut down.
FightStats* g_stats = nullptr;

// What a targeter does with its sensor: keeps count of what came and went.
class RangeSensor final : public Component {
public:
    unsigned frameHooks() const override { return 0; }
    void OnTriggerEnter(Collider*) override { ++g_stats->enters; }
    void OnTriggerExit(Collider*) override { ++g_stats->exits; }
};

// Fills rings from the inside: ring r has 6r slots at radius r * spacing, so neighbours stay about
// one spacing apart. The centre stays empty. For 75 slots at 1.2, four rings take 60 and the
// remaining 15 cover half of the fifth, at radius 6.
std::vector<glm::vec3> FormationSlots(int count, float spacing) {
    std::vector<glm::vec3> slots;
    for (int ring = 1; static_cast<int>(slots.size()) < count; ++ring) {
        const int n = 6 * ring;
        for (int k = 0; k < n && static_cast<int>(slots.size()) < count; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(n);
            slots.push_back({std::cos(a) * spacing * static_cast<float>(ring), 0, std::sin(a) * spacing * static_cast<float>(ring)});
        }
    }
    return slots;
}

void SetUpLayers() {
    Layers::SetName(kBlueBody, "BenchBlue");
    Layers::SetName(kRedBody, "BenchRed");
    Layers::SetName(kBlueSensor, "BenchBlueSensor");
    Layers::SetName(kRedSensor, "BenchRedSensor");
    Physics::ResetLayerCollisions();
    for (int a = 0; a < Layers::kCount; ++a)
        for (int b = a; b < Layers::kCount; ++b) {
            // Since b never drops below a, a body layer can only match as a while its number is
            // below the sensor's. Renumbering sensors under bodies would silence them. Bodies
            // ignore each other too, which leaves spacing to the crowd.
            const bool sensorPair = (a == kRedBody && b == kBlueSensor) || (a == kBlueBody && b == kRedSensor);
            Physics::IgnoreLayerCollision(a, b, !sensorPair);
        }
}

}  // namespace

FightFrame::FightFrame(bool queries, bool colliders) : queries_(queries), colliders_(colliders) {
    g_stats = &stats_;
    Log::SetSink([](LogLevel, std::string_view) {});
    RegisterGeometryComponents();
    RegisterNavComponents();
    RegisterPhysicsComponents();
    nav_ = InstallNav(engine_);
    InstallPhysics(engine_, "");
    SetUpLayers();
    MakeLevel();
    const std::vector<glm::vec3> slots = FormationSlots(kPerSquad, 1.2f);
    for (int s = 0; s < kSquads; ++s)
        for (glm::vec3 slot : slots) MakeUnit(s, slot);
    // Room for more than the 150 bodies of the other side, so the results need not grow the buffer
    // while frames are measured.
    overlap_.reserve(512);
    // Paths found, formations settled, sensors filled, and one whole turn of the sides about each
    // other, so that every pool has grown to the fight's peak before frames are measured.
    const float relativeTurn = 6.2831853f / (3.0f / 14.0f + 3.0f / 23.0f);
    // The divisor above repeats the speed and orbits in Centre(), so change them together. One
    // relative turn takes about 18.2 s, or 1093 frames, giving 1213 with the settling time.
    const int warmUp = 120 + static_cast<int>(relativeTurn / kFrame);
    for (int i = 0; i < warmUp; ++i) Frame();
}

FightFrame::~FightFrame() {
    // Explicit because stats_ is destroyed before engine_: any callback during shutdown still
    // finds live counters.
    engine_.Shutdown();
    g_stats = nullptr;
}

void FightFrame::MakeLevel() { bench::MakeCrateField()->Build(); }

void FightFrame::MakeUnit(int squad, glm::vec3 slot) {
    const bool blue = squad < 2;
    GameObject* g = GameObject::Create("Unit");
    g->SetLayer(blue ? kBlueBody : kRedBody);
    g->transform().SetPosition(Centre(squad) + slot);
    auto* agent = g->AddComponent<NavMeshAgent>();
    agent->radius = 0.4f;
    agent->speed = 4.5f;
    // Stored before the early return, so units without colliders still get destinations.
    units_.push_back({agent, slot, squad, 1u << (blue ? kRedBody : kBlueBody)});
    if (!colliders_) return;
    auto* body = g->AddComponent<CapsuleCollider>();
    body->radius = 0.4f;
    body->height = 1.4f;
    body->center = {0, 0.7f, 0};
    GameObject* sensor = GameObject::Create("Sensor");
    sensor->SetLayer(blue ? kBlueSensor : kRedSensor);
    sensor->transform().SetParent(&g->transform(), false);
    auto* range = sensor->AddComponent<SphereCollider>();
    range->isTrigger = true;
    range->radius = 8.0f;
    sensor->AddComponent<RangeSensor>();
}

// The blue squads circle the middle one way at 3 m/s, the red ones the other way on a wider
// orbit: they keep passing each other within sensor range, the edges of the formations brushing.
glm::vec3 FightFrame::Centre(int squad) const {
    const bool blue = squad < 2;
    // With formations of radius 6, blue reaches out to 20 and red in to 17, so passing squads
    // overlap by 3 m.
    const float orbit = blue ? 14.0f : 23.0f;
    const float turn = (blue ? 1.0f : -1.0f) * time_ * 3.0f / orbit;
    const float a = static_cast<float>(squad) * 1.5707963f + turn;
    return {std::cos(a) * orbit, 0, std::sin(a) * orbit};
}

int FightFrame::PairsCloserThan(float distance) const {
    int pairs = 0;
    for (size_t i = 0; i < units_.size(); ++i) {
        const glm::vec3 a = units_[i].agent->transform().position();
        for (size_t j = i + 1; j < units_.size(); ++j) {
            const glm::vec3 d = units_[j].agent->transform().position() - a;
            if (d.x * d.x + d.z * d.z < distance * distance) ++pairs;
        }
    }
    return pairs;
}

void FightFrame::Frame() {
    time_ += kFrame;
    glm::vec3 centres[kSquads];
    for (int s = 0; s < kSquads; ++s) centres[s] = Centre(s);
    stats_.rayHits = stats_.overlapHits = 0;
    for (Unit& u : units_) {
        NavMeshHit hit;
        // A slot with no mesh within 2 m leaves the agent on its earlier destination.
        if (NavMesh::SamplePosition(centres[u.squad] + u.slot, 2.0f, hit)) u.agent->SetDestination(hit.position);
        if (!queries_ || !colliders_) continue;
        const Transform& t = u.agent->transform();
        const glm::vec3 chest = t.position() + glm::vec3(0, 1.0f, 0);
        RaycastHit ray;
        stats_.rayHits += Physics::Raycast(chest, t.forward(), 12.0f, u.enemyMask, ray, QueryTriggers::Ignore) ? 1 : 0;
        stats_.overlapHits += Physics::OverlapSphere(t.position(), 3.0f, u.enemyMask, overlap_, QueryTriggers::Ignore);
    }
    engine_.Frame(kFrame);
    // Needs totals kept since construction, warm-up included. Two enemies in range of each other
    // count twice, once per sensor.
    stats_.sensorPairs = stats_.enters - stats_.exits;
}

}  // namespace world_bench
