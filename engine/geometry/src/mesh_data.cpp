/*
 * Measures, merges and flat-shades triangle meshes held as parallel vertex arrays plus an index
 * list. Merging shifts the added indices past the vertices already present; flattening gives up
 * shared vertices so that a triangle can carry its own normal. Indices are used as they stand, so
 * they must be within the vertex count beforehand.
 */
#include "engine/geometry/mesh_data.h"

#include <algorithm>

namespace engine {

Bounds MeshData::bounds() const {
    Bounds b;
    if (positions.empty()) return b;
    b.min = b.max = positions.front();
    for (const glm::vec3& p : positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

void MeshData::Append(const MeshData& other, const glm::mat4& m) {
    const uint32_t base = static_cast<uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling; it
    // needs an invertible matrix.
    const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
    // Must be decided before the loop below grows positions. An empty target passes as 0 == 0, so
    // a first append keeps its texture coordinates.
    const bool keepUvs = uvs.size() == positions.size() && other.uvs.size() == other.positions.size();
    for (size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(glm::vec3(m * glm::vec4(other.positions[i], 1.0f)));
        normals.push_back(i < other.normals.size() ? glm::normalize(n * other.normals[i]) : glm::vec3(0, 1, 0));
    }
    if (keepUvs)
        uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    else
        uvs.clear();
    for (uint32_t i : other.indices) indices.push_back(base + i);
}

MeshData MeshData::Flattened() const {
    MeshData out;
    const bool hasUv = uvs.size() == positions.size();
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const glm::vec3 a = positions[indices[t]], b = positions[indices[t + 1]], c = positions[indices[t + 2]];
        glm::vec3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        // A triangle without area has no direction to normalise, so it gets +Y instead of a
        // division by zero.
        n = len > 0 ? n / len : glm::vec3(0, 1, 0);
        for (int k = 0; k < 3; ++k) {
            out.indices.push_back(static_cast<uint32_t>(out.positions.size()));
            out.positions.push_back(positions[indices[t + k]]);
            out.normals.push_back(n);
            if (hasUv) out.uvs.push_back(uvs[indices[t + k]]);
        }
    }
    return out;
}

}  // namespace engine
