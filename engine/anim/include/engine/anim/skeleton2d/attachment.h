#pragma once
// What a slot shows: a picture placed on its bone (region), a textured mesh in the bone's space,
// or a point (a named position that draws nothing).
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/mesh_data.h"
#include "engine/render/texture.h"

namespace engine::skeleton2d {

// A rectangle of a picture. `image` names a picture of content; a picture made in code (a repacked
// skin) sets `texture` instead. A width of 0 means the whole picture.
struct TextureRegion {
    std::string image;
    TextureId texture = kNoTexture;
    int x = 0, y = 0, width = 0, height = 0;  // pixels, rows from the top

    // The texture, loaded on first use; kNoTexture when the picture is missing.
    TextureId Resolve() const;
    // Pixel size of the region (of the whole picture when width is 0); zero when missing.
    glm::ivec2 PixelSize() const;
    // u0, v0, u1, v1 with v from the bottom, as drawing samples textures.
    glm::vec4 UvRect() const;

private:
    mutable TextureId resolved_ = kNoTexture;
    mutable bool tried_ = false;
};

enum class AttachmentType : uint8_t { Region, Mesh, Point };

struct Attachment {
    std::string name;
    AttachmentType type = AttachmentType::Region;
    TextureRegion region;
    glm::vec4 color{1.0f};
    // Region: the picture's centre in the bone's space and its size, in skeleton units.
    // Point: the position and rotation it names.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    // Mesh: positions in the bone's space, texture coordinates in 0..1 of the region (v up) and
    // triangles. A linked mesh takes its positions and triangles from `parentMesh`.
    std::vector<glm::vec2> vertices;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> triangles;
    std::shared_ptr<const Attachment> parentMesh;

    bool renders() const { return type != AttachmentType::Point; }
    const Attachment& geometry() const { return parentMesh ? *parentMesh : *this; }
    // Region: the picture's placement as a 2D affine matrix in the bone's space, taking the unit
    // square centred on the origin to the picture's corners.
    glm::mat3 RegionMatrix() const;
    // Mesh: the triangles as a mesh in the bone's space (made once, shared with drawing).
    const std::shared_ptr<const MeshData>& meshData() const;

private:
    // Made from this attachment's own fields, so a copy (which may change them) starts without one.
    struct MeshCache {
        std::shared_ptr<const MeshData> mesh;
        MeshCache() = default;
        MeshCache(const MeshCache&) {}
        MeshCache& operator=(const MeshCache&) {
            mesh.reset();
            return *this;
        }
    };
    mutable MeshCache mesh_;
};

// 2D affine helpers (translation in the third column).
glm::mat3 Affine(float x, float y, float rotationDegrees, float scaleX, float scaleY);
glm::mat4 AffineTo3D(const glm::mat3& m);

}  // namespace engine::skeleton2d
