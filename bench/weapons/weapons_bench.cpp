// 60 armed units holding their triggers down at a line of dummies 44 m off, with the projectile pool
// warm and over 400 shots in flight: the cost of a fight frame and its heap allocations (goal: none),
// Bullet's own included.
#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "allocation_counter.h"

#include "app/game_entry.h"
#include "combat/manager_character_weapon.h"
#include "combat/manager_pooling.h"
#include "combat/training_dummy.h"
#include "core/manager_event.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/register.h"

namespace weapons_bench {
namespace {

constexpr int kShooters = 60;
// The game's bullets fly 36 m/s for 1 s: 60 shooters at full cadence keep under 370 of them in
// flight. Here they fly 1.4 s at the same speed and land at 44 m, so that over 400 are in flight;
// a frame costs what it costs in the game per shot in flight, hit and spawned.
constexpr float kTargetLine = 44.0f;
constexpr float kFlightTime = 1.4f;

// Bullet allocates through its own hook; count those too, apart as well.
uint64_t gBulletAllocations = 0;
void* CountedBulletAlloc(size_t size) {
    ++gBulletAllocations;
    bench::NoteAllocation();
    return std::malloc(size);
}
void FreeBullet(void* p) { std::free(p); }

void BM_WeaponsFightFrame(benchmark::State& state) {
    using namespace Brasswick;
    btAlignedAllocSetCustom(&CountedBulletAlloc, &FreeBullet);
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Resources::SetRoots({BRASSWICK_BENCH_CONTENT_DIR});
    engine::Engine engine;
    static const bool registered = [] {
        RegisterGameComponents();
        return true;
    }();
    (void)registered;
    engine::InstallPhysics(engine);
    engine::SceneManager::RegisterBuilder("WeaponsBench", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("WeaponsBench");
    engine.Frame(1.0f / 60.0f);

    auto* pool = engine::Instantiate(engine::Resources::LoadPrefab("Effects/ManagerPooling"))->GetComponent<ManagerPooling>();
    const WeaponType mix[] = {WeaponType::AK47, WeaponType::Shotgun, WeaponType::AK47, WeaponType::Shotgun};
    std::vector<ManagerCharacterWeapon*> shooters;
    for (int i = 0; i < kShooters; ++i) {
        auto* g = engine::GameObject::Create("Shooter");
        g->SetLayer(engine::Layers::NameToLayer("Player"));
        g->transform().SetPosition({(i % 20) * 1.5f - 15.0f, 0, (i / 20) * -1.5f});
        auto* unit = g->AddComponent<TrainingDummy>();
        unit->Damage = 10;
        auto* m = g->AddComponent<ManagerCharacterWeapon>();
        unit->ManagerWeapon = m;
        m->Init(mix[i % 4], *unit, "PlayerProjectile");
        shooters.push_back(m);
    }
    for (int i = 0; i < 10; ++i) {
        auto* g = engine::GameObject::Create("Target");
        g->SetLayer(engine::Layers::NameToLayer("Enemy"));
        g->transform().SetPosition({i * 3.0f - 15.0f, 0, kTargetLine});
        auto* c = g->AddComponent<engine::CapsuleCollider>();
        c->radius = 0.5f;
        c->height = 2;
        g->AddComponent<TrainingDummy>()->ID = i;
    }
    auto frame = [&] {
        for (auto* m : shooters) m->ShootMain(m->transform().position() + glm::vec3(0, 0, kTargetLine));
        engine.Frame(1.0f / 60.0f);
    };
    // The pools grow to their working size (each projectile's own impact effects too, which takes a
    // while: a shot that always missed so far makes its first one when it first hits). Copies are
    // built from the authored document, so each new one is given the longer flight too.
    for (int i = 0; i < 2400; ++i) {
        for (auto& h : pool->listProjectile)
            if (Projectile* p = h.Get()) p->lifeTime = kFlightTime;
        frame();
    }
    const size_t warmPool = pool->listProjectile.size();
    auto impactEffects = [&] {
        size_t n = 0;
        for (auto& h : pool->listProjectile)
            if (h) n += h->listHitEffect.size();
        return n;
    };
    const size_t warmEffects = impactEffects();
    double live = 0;
    const uint64_t allocationsBefore = bench::AllocationCount();
    const uint64_t bulletBefore = gBulletAllocations;
    for (auto _ : state) {
        frame();
        int n = 0;
        for (auto& h : pool->listProjectile)
            if (h && h->gameObject()->activeSelf()) ++n;
        live += n;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - allocationsBefore) / n;
    state.counters["bullet_allocs/frame"] = static_cast<double>(gBulletAllocations - bulletBefore) / n;
    state.counters["live_projectiles"] = live / n;
    state.counters["pool_growth"] = static_cast<double>(pool->listProjectile.size() - warmPool);
    state.counters["effect_growth"] = static_cast<double>(impactEffects() - warmEffects);
    engine.Shutdown();
    engine::Resources::ClearCache();
}
BENCHMARK(BM_WeaponsFightFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace weapons_bench

BENCHMARK_MAIN();
