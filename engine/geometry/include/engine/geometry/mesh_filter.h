#pragma once
// The mesh an object carries: a primitive with a size, or a mesh document "Meshes/<name>"
// ({"positions": [[x,y,z]...], "indices": [...], "normals"?, "uvs"?}).
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/geometry/mesh_data.h"

namespace engine {

class MeshFilter : public Component {
public:
    std::string primitive;  // "box", "sphere" ... or empty
    glm::vec3 size{1.0f};
    std::string mesh;       // resource path of a mesh document, used when primitive is empty

    template <class F>
    void Fields(F& f) {
        f("primitive", primitive);
        f("size", size);
        f("mesh", mesh);
    }
    unsigned frameHooks() const override { return 0; }

    // The mesh, built on first use and shared between filters with the same description. Null
    // (with a log line, once) when the description names nothing.
    const std::shared_ptr<const MeshData>& data() const;
    // Replaces the mesh with one made in code.
    void SetData(std::shared_ptr<const MeshData> data);
    // Bumped whenever the mesh changes, so that drawing and collision can refresh.
    uint64_t version() const { return version_; }

private:
    // What data_ was built from; compared field by field so the per-frame check allocates nothing.
    mutable std::shared_ptr<const MeshData> data_;
    mutable std::string builtPrimitive_, builtMesh_;
    mutable glm::vec3 builtSize_{0.0f};
    mutable bool built_ = false;
    mutable bool fromCode_ = false;
    mutable bool failed_ = false;
    mutable uint64_t version_ = 0;
};

// Shared meshes by description, so a hundred crates are one mesh.
std::shared_ptr<const MeshData> LoadMesh(std::string_view path);
std::shared_ptr<const MeshData> SharedPrimitive(std::string_view name, glm::vec3 size);

void RegisterGeometryComponents();

}  // namespace engine
