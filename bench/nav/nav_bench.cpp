// Navigation costs against the budget: a frame of 300 agents following formation slots, and a
// level's mesh built at load versus loaded from its baked file.
#include <benchmark/benchmark.h>

#include "crate_field.h"

#include <cmath>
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
