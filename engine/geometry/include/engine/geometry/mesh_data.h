#pragma once
// Triangle meshes on the CPU: what drawing uploads, what collision and navigation read.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;   // one per position
    std::vector<glm::vec2> uvs;       // one per position, may be empty
    std::vector<uint32_t> indices;    // triangles, counter-clockwise seen from outside

    size_t triangleCount() const { return indices.size() / 3; }
    bool empty() const { return indices.empty(); }
    Bounds bounds() const;
    // Appends another mesh transformed by `m` (normals by its inverse transpose).
    void Append(const MeshData& other, const glm::mat4& m);
    // Flat normals: every triangle gets its own three vertices (the low-poly look).
    MeshData Flattened() const;
};

}  // namespace engine
