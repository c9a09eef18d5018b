/*
 * Gathers the triangles and carving shapes a navigation mesh is built from, and fingerprints them.
 * Ground comes from the hierarchies under the given roots, while obstacles come from the whole
 * scene around them. Everything is brought to world space in one shared vertex and index list. The
 * hash over that list and the settings tells whether a baked mesh still fits.
 */
#include "engine/nav/nav_mesh_sources.h"

#include <algorithm>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/nav/nav_mesh_obstacle.h"

namespace engine {
namespace {

bool CarvesAway(const GameObject& g) {
    const auto* o = g.GetComponent<NavMeshObstacle>();
    return o && o->enabled() && o->carve;
}

// An inactive or dead object ends the walk for its whole subtree. A carving obstacle loses just
// its own mesh as ground; its children are still visited.
void CollectWalkable(const GameObject& g, NavMeshSources& out) {
    if (!g.activeInHierarchy() || !g.alive()) return;
    if (!CarvesAway(g))
        if (const auto* filter = g.GetComponent<MeshFilter>(); filter && filter->enabled())
            if (const auto& mesh = filter->data()) out.AddMesh(*mesh, g.transform().localToWorldMatrix());
    for (const Transform* child : g.transform().children()) CollectWalkable(*child->gameObject(), out);
}

// Each Add continues from the previous state, so the order of calls is part of the result. Values
// go in as raw bytes, so a type with padding would make the hash unstable.
struct Fnv1a {
    uint64_t h = 1469598103934665603ull;
    void Add(const void* bytes, size_t n) {
        const auto* p = static_cast<const uint8_t*>(bytes);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) {
        Add(&v, sizeof(T));
    }
};

}  // namespace

// Mesh indices are shifted by the vertices already present: with 100 stored, index 2 becomes 102.
// A mirroring scale such as (-1, 1, 1) has determinant -1, so triangle 0, 1, 2 is stored as 0, 2,
// 1.
void NavMeshSources::AddMesh(const MeshData& mesh, const glm::mat4& localToWorld) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.reserve(vertices.size() + mesh.positions.size());
    for (const glm::vec3& p : mesh.positions) vertices.push_back(glm::vec3(localToWorld * glm::vec4(p, 1.0f)));
    // Recast takes a triangle as walkable when cross(b - a, c - a) points up, which is how our
    // meshes wind seen from outside; a mirroring transform turns them inside out.
    const bool mirrored = glm::determinant(glm::mat3(localToWorld)) < 0.0f;
    indices.reserve(indices.size() + mesh.indices.size());
    // Written as i + 2 so that an empty list cannot underflow; leftover indices that form no full
    // triangle are dropped.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = base + mesh.indices[i], b = base + mesh.indices[i + 1], c = base + mesh.indices[i + 2];
        if (mirrored)
            indices.insert(indices.end(), {a, c, b});
        else
            indices.insert(indices.end(), {a, b, c});
    }
}

NavMeshSources CollectNavMeshSources(const GameObject& root) { return CollectNavMeshSources(std::vector<const GameObject*>{&root}); }

// Roots should not lie below one another, or the shared ground is added twice.
NavMeshSources CollectNavMeshSources(const std::vector<const GameObject*>& roots) {
    NavMeshSources out;
    std::vector<const Scene*> scenes;
    std::vector<NavMeshObstacle*> obstacles;
    for (const GameObject* root : roots) {
        CollectWalkable(*root, out);
        if (const Scene* scene = root->scene()) {
            // Several roots often share a scene; its obstacles are gathered for the first of them.
            if (std::find(scenes.begin(), scenes.end(), scene) != scenes.end()) continue;
            scenes.push_back(scene);
            for (GameObject* top : scene->roots()) top->GetComponentsInChildren<NavMeshObstacle>(obstacles);
        } else {
            root->GetComponentsInChildren<NavMeshObstacle>(obstacles);
        }
    }
    for (NavMeshObstacle* o : obstacles)
        if (o->enabled() && o->carve) out.obstacles.push_back(o->WorldShape());
    return out;
}

// Depends on the order of vertices, indices and obstacles, so the same geometry collected in
// another order gives a different hash and the bake is passed over.
uint64_t HashNavMeshSources(const NavMeshSources& sources, const NavMeshBuildSettings& s) {
    Fnv1a h;
    h.Add(uint32_t{1});  // bump when the build itself changes
    const float settings[7] = {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize, s.cellHeight, s.minRegionArea};
    h.Add(settings, sizeof(settings));
    h.Add(sources.vertices.size());
    if (!sources.vertices.empty()) h.Add(sources.vertices.data(), sources.vertices.size() * sizeof(glm::vec3));
    h.Add(sources.indices.size());
    if (!sources.indices.empty()) h.Add(sources.indices.data(), sources.indices.size() * sizeof(uint32_t));
    for (const NavObstacleShape& o : sources.obstacles) {
        h.Add(o.kind);
        h.Add(&o.localToWorld[0][0], sizeof(float) * 16);
        h.Add(o.center);
        h.Add(o.size);
    }
    return h.h;
}

}  // namespace engine
