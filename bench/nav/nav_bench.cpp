// Navigation costs against the budget: a frame of 300 agents following formation slots, and a
// level's mesh built at load versus loaded from its baked file. The same formation also runs on
// Detour's own crowd, untouched and with its defaults, as the yardstick ours is measured against.
#include <benchmark/benchmark.h>
#include <DetourAlloc.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "crate_field.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/nav_system.h"
#include "engine/nav/register.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

NavMeshSurface* MakeLevel() { return bench::MakeCrateField(); }

// Formation slots as the squads lay them out: rings of 6, 12, 18 ... around the centre.
std::vector<glm::vec3> FormationSlots(int count, float spacing) {
    std::vector<glm::vec3> slots;
    for (int ring = 1; static_cast<int>(slots.size()) < count; ++ring) {
        const int n = 6 * ring;
        for (int k = 0; k < n && static_cast<int>(slots.size()) < count; ++k) {
            const float a = 2.0f * 3.14159265f * static_cast<float>(k) / static_cast<float>(n);
            slots.push_back({std::cos(a) * spacing * static_cast<float>(ring), 0, std::sin(a) * spacing * static_cast<float>(ring)});
        }
    }
    return slots;
}

struct Squad {
    std::vector<NavMeshAgent*> members;
    std::vector<glm::vec3> slots;
    float phase = 0.0f;
    float orbit = 0.0f;
};

// Four squads of 75 whose centres circle the middle at 3 m/s, so they meet and cross.
struct FormationFight {
    explicit FormationFight(const NavCrowdSettings& settings, bool avoidance) {
        RegisterGeometryComponents();
        RegisterNavComponents();
        nav = InstallNav(engine, settings);
        MakeLevel()->Build();
        for (int s = 0; s < 4; ++s) {
            Squad squad;
            squad.phase = static_cast<float>(s) * 1.5707963f;
            squad.orbit = 14.0f + 4.0f * static_cast<float>(s);
            squad.slots = FormationSlots(75, 1.2f);
            for (glm::vec3 slot : squad.slots) {
                GameObject* g = GameObject::Create("Member");
                g->transform().SetPosition(Centre(squad, 0.0f) + slot);
                auto* agent = g->AddComponent<NavMeshAgent>();
                agent->radius = 0.4f;
                agent->speed = 4.5f;
                agent->avoidance = avoidance;
                squad.members.push_back(agent);
            }
            squads.push_back(std::move(squad));
        }
        for (int i = 0; i < 120; ++i) Frame();  // paths found, formations settled
    }
    ~FormationFight() { engine.Shutdown(); }

    static glm::vec3 Centre(const Squad& s, float t) {
        const float a = s.phase + t * 3.0f / s.orbit;
        return {std::cos(a) * s.orbit, 0, std::sin(a) * s.orbit};
    }

    // What the squad code does each frame: each member's slot, moved onto the mesh, becomes its
    // destination; then the engine runs the frame.
    void Frame() {
        time += kFrame;
        for (Squad& s : squads) {
            const glm::vec3 centre = Centre(s, time);
            for (size_t i = 0; i < s.members.size(); ++i) {
                NavMeshHit hit;
                if (NavMesh::SamplePosition(centre + s.slots[i], 2.0f, hit)) s.members[i]->SetDestination(hit.position);
            }
        }
        engine.Frame(kFrame);
    }

    Engine engine;
    NavSystem* nav = nullptr;
    std::vector<Squad> squads;
    float time = 0.0f;
};

NavCrowdSettings StockSettings() {
    NavCrowdSettings s;
    s.avoidanceHorizon = -1.0f;
    s.retargetSlide = 0.0f;
    s.maxNewPathsPerFrame = 100000;
    s.neighbourRange = 0.0f;
    return s;
}

void RunFormation(benchmark::State& state, const NavCrowdSettings& settings, bool avoidance) {
    Log::SetSink([](LogLevel, std::string_view) {});
    FormationFight fight(settings, avoidance);
    double avoiding = 0, started = 0, waiting = 0;
    for (auto _ : state) {
        fight.Frame();
        avoiding += fight.nav->lastFrame().avoiding;
        started += fight.nav->lastFrame().pathsStarted;
        waiting += fight.nav->lastFrame().pathsWaiting;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["avoiding"] = avoiding / n;
    state.counters["paths/frame"] = started / n;
    state.counters["waiting"] = waiting / n;
    state.counters["agents"] = fight.nav->lastFrame().agents;
}

// Detour's crowd as it comes: avoidance for everyone at its default quality, a new search for every
// new destination.
void BM_Formation300_Stock(benchmark::State& state) { RunFormation(state, StockSettings(), true); }
void BM_Formation300_StockNoAvoidance(benchmark::State& state) { RunFormation(state, StockSettings(), false); }
// Ours: avoidance only on a closing course and at a quality by threat count, destinations that
// slide the path end, a few new searches per frame.
void BM_Formation300_Tuned(benchmark::State& state) { RunFormation(state, NavCrowdSettings{}, true); }
BENCHMARK(BM_Formation300_Stock)->Unit(benchmark::kMillisecond);

// The same four squads on a dtCrowd of Detour's own, on the same mesh: default agent parameters
// (as Detour's crowd sample sets them), every slot a new move request, then dtCrowd::update.
struct DetourFormation {
    DetourFormation() {
        RegisterGeometryComponents();
        RegisterNavComponents();
        InstallNav(engine);
        const auto data = MakeLevel()->BuildData();
        if (!data) return;
        auto* bytes = static_cast<unsigned char*>(dtAlloc(data->tile.size(), DT_ALLOC_PERM));
        std::memcpy(bytes, data->tile.data(), data->tile.size());
        mesh = dtAllocNavMesh();
        if (dtStatusFailed(mesh->init(bytes, static_cast<int>(data->tile.size()), DT_TILE_FREE_DATA))) return;
        crowd = dtAllocCrowd();
        if (!crowd->init(300, 0.4f, mesh)) return;
        dtCrowdAgentParams p{};
        p.radius = 0.4f;
        p.height = 2.0f;
        p.maxAcceleration = 8.0f;
        p.maxSpeed = 4.5f;
        p.collisionQueryRange = p.radius * 12.0f;
        p.pathOptimizationRange = p.radius * 30.0f;
        p.separationWeight = 2.0f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        p.obstacleAvoidanceType = 3;
        for (int s = 0; s < 4; ++s) {
            Squad squad;
            squad.phase = static_cast<float>(s) * 1.5707963f;
            squad.orbit = 14.0f + 4.0f * static_cast<float>(s);
            squad.slots = FormationSlots(75, 1.2f);
            for (glm::vec3 slot : squad.slots) {
                const glm::vec3 at = FormationFight::Centre(squad, 0.0f) + slot;
                agents.push_back(crowd->addAgent(&at.x, &p));
            }
            squads.push_back(std::move(squad));
        }
        ready = true;
        for (int i = 0; i < 120; ++i) Frame();
    }
    ~DetourFormation() {
        dtFreeCrowd(crowd);
        dtFreeNavMesh(mesh);
        engine.Shutdown();
    }

    void Frame() {
        time += kFrame;
        const float extents[3] = {2.0f, 2.0f, 2.0f};
        const dtNavMeshQuery* query = crowd->getNavMeshQuery();
        const dtQueryFilter* filter = crowd->getFilter(0);
        size_t next = 0;
        for (Squad& s : squads) {
            const glm::vec3 centre = FormationFight::Centre(s, time);
            for (glm::vec3 slot : s.slots) {
                const glm::vec3 want = centre + slot;
                dtPolyRef ref = 0;
                float nearest[3];
                const int agent = agents[next++];
                if (dtStatusSucceed(query->findNearestPoly(&want.x, extents, filter, &ref, nearest)) && ref)
                    crowd->requestMoveTarget(agent, ref, nearest);
            }
        }
        crowd->update(kFrame, nullptr);
    }

    Engine engine;
    dtNavMesh* mesh = nullptr;
    dtCrowd* crowd = nullptr;
    std::vector<int> agents;
    std::vector<Squad> squads;
    float time = 0.0f;
    bool ready = false;
};

void BM_Formation300_DetourCrowd(benchmark::State& state) {
    Log::SetSink([](LogLevel, std::string_view) {});
    DetourFormation fight;
    if (!fight.ready) {
        state.SkipWithError("Detour's crowd did not start on the level's mesh");
        return;
    }
    for (auto _ : state) fight.Frame();
    state.counters["agents"] = fight.crowd->getAgentCount();
}
BENCHMARK(BM_Formation300_DetourCrowd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Formation300_StockNoAvoidance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Formation300_Tuned)->Unit(benchmark::kMillisecond);

struct LevelFixture {
    LevelFixture() {
        RegisterGeometryComponents();
        RegisterNavComponents();
        nav = InstallNav(engine);
        surface = MakeLevel();
    }
    ~LevelFixture() { engine.Shutdown(); }
    Engine engine;
    NavSystem* nav = nullptr;
    NavMeshSurface* surface = nullptr;
};

// Recast at load: what a level pays without a baked file.
void BM_NavMeshBuild100m(benchmark::State& state) {
    LevelFixture level;
    size_t bytes = 0;
    for (auto _ : state) {
        auto data = level.surface->BuildData();
        bytes = data ? data->tile.size() : 0;
        benchmark::DoNotOptimize(data);
    }
    state.counters["tile_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_NavMeshBuild100m)->Unit(benchmark::kMillisecond);

// The baked file: read, checked against the level (sources gathered and hashed), handed to Detour.
void BM_NavMeshLoadBaked100m(benchmark::State& state) {
    LevelFixture level;
    const auto file = std::filesystem::temp_directory_path() / "brasswick_nav_bench_level.bin";
    SaveNavMeshData(*level.surface->BuildData(), file);
    for (auto _ : state) {
        auto data = LoadNavMeshData(file);
        const bool fits = data && data->sourceHash == HashNavMeshSources(level.surface->CollectSources(), level.surface->settings);
        if (!fits || !level.nav->SetMesh(*data)) state.SkipWithError("baked mesh did not load");
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_NavMeshLoadBaked100m)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
