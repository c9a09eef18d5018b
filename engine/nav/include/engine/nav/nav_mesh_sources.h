#pragma once
// What a navigation mesh is built from: walkable triangles in world space and carving obstacles.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/nav/nav_types.h"

namespace engine {

class GameObject;
struct MeshData;

struct NavObstacleShape {
    enum class Kind : uint8_t { Box, Cylinder };
    Kind kind = Kind::Box;
    glm::mat4 localToWorld{1.0f};  // the obstacle's frame; the shape is centred on `center` in it
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};          // box: full extents; cylinder: (diameter, height, diameter)
};

struct NavMeshSources {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;  // triangles
    std::vector<NavObstacleShape> obstacles;

    void AddMesh(const MeshData& mesh, const glm::mat4& localToWorld);
    bool empty() const { return indices.empty(); }
};

// The walkable source of a surface: `root` and its active descendants that carry a MeshFilter (and
// no carving obstacle), plus every carving obstacle of the root's scene.
NavMeshSources CollectNavMeshSources(const GameObject& root);
// The same for several surfaces of one level, in order: their walkable meshes together, and the
// carving obstacles of their scenes once.
NavMeshSources CollectNavMeshSources(const std::vector<const GameObject*>& roots);

// Identifies sources and settings, so that a baked mesh is only used for what it was baked from.
uint64_t HashNavMeshSources(const NavMeshSources& sources, const NavMeshBuildSettings& settings);

}  // namespace engine
