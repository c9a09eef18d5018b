#include "engine/nav/nav_mesh_surface.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/nav/register.h"
#include "nav_system_impl.h"

namespace engine {

void NavMeshSurface::OnEnable() {
    Engine* engine = Engine::Current();
    if (!engine) return;
    NavSystem* nav = InstallNav(*engine);
    if (!built_) nav->impl().pendingSurfaces.emplace_back(this);
}

void NavMeshSurface::Start() {
    if (!built_) Build();
}

void NavMeshSurface::OnDestroy() {
    if (NavSystem* nav = NavSystem::Current(); nav && nav->impl().meshOwner == id()) nav->ClearMesh();
}

std::string NavMeshSurface::BakedMeshPath() const {
    if (!bakedMesh.empty()) return bakedMesh;
    const Scene* scene = gameObject()->scene();
    return scene && !scene->name().empty() ? "NavMesh/" + scene->name() : std::string();
}

NavMeshSources NavMeshSurface::CollectSources() const { return CollectNavMeshSources(*gameObject()); }

std::optional<NavMeshData> NavMeshSurface::BuildData() const { return BuildNavMeshData(CollectSources(), settings); }

bool NavMeshSurface::Build() {
    Engine* engine = Engine::Current();
    if (!engine) return false;
    NavSystem* nav = InstallNav(*engine);
    built_ = true;  // also when it fails: one attempt per level load, not one per query
    loadedFromBake_ = false;
    const NavMeshSources sources = CollectSources();
    const uint64_t hash = HashNavMeshSources(sources, settings);
    if (useBaked) {
        if (const std::string path = BakedMeshPath(); !path.empty()) {
            if (auto baked = LoadBakedNavMesh(path)) {
                if (baked->sourceHash == hash && nav->SetMesh(*baked, this)) {
                    loadedFromBake_ = true;
                    return true;
                }
                Log::Info("navmesh: " + path + " was baked from other geometry; building at load");
            }
        }
    }
    auto data = BuildNavMeshData(sources, settings);
    return data && nav->SetMesh(*data, this);
}

}  // namespace engine
