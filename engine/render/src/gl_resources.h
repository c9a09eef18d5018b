#pragma once
// GPU copies of meshes and textures, made on first use and refreshed when the source changes.
#include <map>
#include <memory>

#include "engine/geometry/mesh_data.h"
#include "engine/render/texture.h"
#include "gl.h"

namespace engine {

struct GpuMesh {
    std::weak_ptr<const MeshData> source;
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

class GpuMeshCache {
public:
    ~GpuMeshCache();
    // The VAO's instance attributes (3..8) are left for the caller to point at instance data.
    const GpuMesh& Get(const std::shared_ptr<const MeshData>& mesh);
    // Drops copies whose source is gone.
    void Collect();

private:
    std::map<const MeshData*, GpuMesh> meshes_;
};

class GpuTextureCache {
public:
    ~GpuTextureCache();
    // The GL name of the texture's copy, uploaded again when its version changed; a 1x1 white one
    // for unknown, released or empty textures. `alphaOnly` tells an Alpha8 texture.
    GLuint Get(TextureId id, bool* alphaOnly = nullptr);
    // Deletes the copies of released textures.
    void Collect();

private:
    struct Entry {
        GLuint name = 0;
        uint64_t version = 0;
        int width = 0, height = 0;
        PixelFormat format = PixelFormat::Rgba8;
    };
    GLuint white_ = 0;
    std::map<TextureId, Entry> textures_;
};

}  // namespace engine
