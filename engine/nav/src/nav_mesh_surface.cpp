/*
 * Builds one navigation mesh per level from all its enabled surfaces. Enabling a surface lists it
 * in the NavSystem and queues it, and whichever comes first, a query, the system's update or
 * Start, triggers Build. Build marks the whole level as built, tries the baked file, and falls
 * back to building from the collected geometry. The surfaces behind the loaded mesh are recorded
 * as its owners, so destroying one of them clears the mesh and queues the others.
 */
#include "engine/nav/nav_mesh_surface.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/nav/register.h"
#include "nav_system_impl.h"

namespace engine {
namespace {

// A surface below an active one adds nothing, because the upper one's walk already covers its
// ground; counting both would duplicate triangles.
bool HasSurfaceAbove(const NavMeshSurface& s) {
    for (const Transform* t = s.transform().parent(); t; t = t->parent())
        if (const auto* above = t->gameObject()->GetComponent<NavMeshSurface>(); above && above->isActiveAndEnabled()) return true;
    return false;
}

bool SameSettings(const NavMeshBuildSettings& a, const NavMeshBuildSettings& b) {
    return a.agentRadius == b.agentRadius && a.agentHeight == b.agentHeight && a.agentMaxClimb == b.agentMaxClimb &&
           a.agentMaxSlope == b.agentMaxSlope && a.cellSize == b.cellSize && a.cellHeight == b.cellHeight &&
           a.minRegionArea == b.minRegionArea;
}

}  // namespace

void NavMeshSurface::OnEnable() {
    Engine* engine = Engine::Current();
    if (!engine) return;
    NavSystem* nav = InstallNav(*engine);
    auto& surfaces = nav->impl().surfaces;
    std::erase_if(surfaces, [](const Handle<NavMeshSurface>& h) { return !h; });
    if (std::find(surfaces.begin(), surfaces.end(), Handle<NavMeshSurface>(this)) == surfaces.end()) surfaces.emplace_back(this);
    // Re-enabling a surface that was already built queues nothing.
    if (!built_) nav->impl().pendingSurfaces.emplace_back(this);
}

// Takes the surface off the list but leaves the loaded mesh in place; that is cleared in
// OnDestroy.
void NavMeshSurface::OnDisable() {
    if (NavSystem* nav = NavSystem::Current())
        std::erase_if(nav->impl().surfaces, [this](const Handle<NavMeshSurface>& h) { return !h || h.Get() == this; });
}

void NavMeshSurface::Start() {
    if (!built_) Build();
}

void NavMeshSurface::OnDestroy() {
    NavSystem* nav = NavSystem::Current();
    if (!nav) return;
    NavSystem::Impl& m = nav->impl();
    if (std::find(m.meshOwners.begin(), m.meshOwners.end(), id()) == m.meshOwners.end()) return;
    // Copied because ClearMesh empties meshOwners.
    const std::vector<ObjectId> owners = m.meshOwners;
    nav->ClearMesh();
    // The level's other surfaces, if they stay, make the mesh again without this one.
    for (ObjectId other : owners) {
        auto* s = static_cast<NavMeshSurface*>(ObjectRegistry::Resolve(other));
        if (!s || s == this || !s->isActiveAndEnabled()) continue;
        // Without this reset BuildPendingSurfaces would skip the surface. When several are queued,
        // the first Build marks the rest as built, so the mesh is made once.
        s->built_ = false;
        m.pendingSurfaces.emplace_back(s);
    }
}

// An explicit bakedMesh wins; otherwise a scene named Harbor gives "NavMesh/Harbor". An empty
// result means there is no baked file to look for.
std::string NavMeshSurface::BakedMeshPath() const {
    if (!bakedMesh.empty()) return bakedMesh;
    const Scene* scene = gameObject()->scene();
    return scene && !scene->name().empty() ? "NavMesh/" + scene->name() : std::string();
}

// Lists the topmost active surfaces of this scene. The surface itself is missing from the result
// when another one lies above it.
std::vector<const NavMeshSurface*> NavMeshSurface::LevelSurfaces() const {
    std::vector<const NavMeshSurface*> out;
    if (NavSystem* nav = NavSystem::Current())
        for (const Handle<NavMeshSurface>& h : nav->impl().surfaces) {
            const NavMeshSurface* s = h.Get();
            if (!s || s == this || !s->isActiveAndEnabled() || s->gameObject()->scene() != gameObject()->scene()) continue;
            if (HasSurfaceAbove(*s)) continue;
            out.push_back(s);
        }
    // This one first: its ground leads, as when it is the level's only surface.
    if (!HasSurfaceAbove(*this)) out.insert(out.begin(), this);
    return out;
}

NavMeshSources NavMeshSurface::CollectSources() const {
    std::vector<const GameObject*> roots;
    for (const NavMeshSurface* s : LevelSurfaces()) roots.push_back(s->gameObject());
    // Happens, for instance, when no NavSystem exists to list the surface above.
    if (roots.empty()) roots.push_back(gameObject());  // a surface below another, built on its own
    return CollectNavMeshSources(roots);
}

// Computes the mesh data without loading it or touching built_.
std::optional<NavMeshData> NavMeshSurface::BuildData() const { return BuildNavMeshData(CollectSources(), settings); }

bool NavMeshSurface::Build() {
    Engine* engine = Engine::Current();
    if (!engine) return false;
    NavSystem* nav = InstallNav(*engine);
    const std::vector<const NavMeshSurface*> level = LevelSurfaces();
    // One attempt per level load, also when it fails: not one per query.
    for (const NavMeshSurface* s : level) {
        auto* own = const_cast<NavMeshSurface*>(s);
        own->built_ = true;
        own->loadedFromBake_ = false;
        if (s != this && !SameSettings(s->settings, settings))
            Log::Error("navmesh: surface on '" + s->gameObject()->name() + "' has other settings than '" + gameObject()->name() +
                       "'; the level's mesh uses those of '" + gameObject()->name() + "'");
    }
    // Set again for this surface because level leaves it out when it lies below another.
    built_ = true;
    loadedFromBake_ = false;
    const NavMeshSources sources = CollectSources();
    // Covers exactly the sources and settings a fresh build would use, so an equal hash means the
    // baked file can stand in for it.
    const uint64_t hash = HashNavMeshSources(sources, settings);
    bool loaded = false;
    if (useBaked) {
        if (const std::string path = BakedMeshPath(); !path.empty()) {
            if (auto baked = LoadBakedNavMesh(path)) {
                // The hash is compared first, so a stale bake never replaces the loaded mesh. A
                // bake that SetMesh refuses also falls through to the build below.
                if (baked->sourceHash == hash && nav->SetMesh(*baked, this)) {
                    loaded = loadedFromBake_ = true;
                    Log::Info("navmesh: " + path + " loaded from its baked file");
                } else {
                    Log::Info("navmesh: " + path + " was baked from other geometry; building at load");
                }
            }
        }
    }
    if (!loaded) {
        auto data = BuildNavMeshData(sources, settings);
        loaded = data && nav->SetMesh(*data, this);
    }
    if (!loaded) return false;
    // SetMesh recorded just this surface as owner. The others are added so that destroying any of
    // them also clears the mesh.
    for (const NavMeshSurface* s : level) {
        if (s == this) continue;
        nav->impl().meshOwners.push_back(s->id());
        const_cast<NavMeshSurface*>(s)->loadedFromBake_ = loadedFromBake_;
    }
    return true;
}

}  // namespace engine
