/*
 * Turns the pictures and meshes a slot can show into what drawing needs: a texture with its pixel
 * size and texture coordinates, a placement matrix and mesh data. Loaded textures and built meshes
 * are kept after first use, so changing the image name or the vertices later has no effect on
 * them.
 */
#include "engine/anim/skeleton2d/attachment.h"

#include <cmath>

namespace engine::skeleton2d {

TextureId TextureRegion::Resolve() const {
    if (texture != kNoTexture) return texture;
    if (!tried_) {
        // Set before the result is known, so a failed load isn't tried again on each call.
        tried_ = true;
        resolved_ = LoadTexture(image);
    }
    return resolved_;
}

glm::ivec2 TextureRegion::PixelSize() const {
    if (width > 0 && height > 0) return {width, height};
    const PixelImage* image = TextureImage(Resolve());
    return image ? glm::ivec2(image->width, image->height) : glm::ivec2(0);
}

glm::vec4 TextureRegion::UvRect() const {
    if (width <= 0 || height <= 0) return {0, 0, 1, 1};
    const PixelImage* image = TextureImage(Resolve());
    if (!image || image->width <= 0 || image->height <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
    // Pixel rows count down from the top while v counts up, hence the flip. A 64 by 32 region at
    // (64, 32) in a 256 by 128 image gives u 0.25 to 0.5 and v 0.5 to 0.75.
    return {static_cast<float>(x) / w, 1.0f - static_cast<float>(y + height) / h,
            static_cast<float>(x + width) / w, 1.0f - static_cast<float>(y) / h};
}

glm::mat3 Affine(float x, float y, float rotationDegrees, float scaleX, float scaleY) {
    const float r = glm::radians(rotationDegrees);
    const float c = std::cos(r), s = std::sin(r);
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(c * scaleX, s * scaleX, 0);
    m[1] = glm::vec3(-s * scaleY, c * scaleY, 0);
    m[2] = glm::vec3(x, y, 1);
    return m;
}

glm::mat4 AffineTo3D(const glm::mat3& m) {
    glm::mat4 out(1.0f);
    out[0] = glm::vec4(m[0].x, m[0].y, 0, 0);
    out[1] = glm::vec4(m[1].x, m[1].y, 0, 0);
    out[3] = glm::vec4(m[2].x, m[2].y, 0, 1);
    return out;
}

glm::mat3 Attachment::RegionMatrix() const {
    return Affine(x, y, rotation, scaleX * width, scaleY * height);
}

const std::shared_ptr<const MeshData>& Attachment::meshData() const {
    if (!mesh_.mesh && type == AttachmentType::Mesh) {
        const Attachment& g = geometry();
        auto mesh = std::make_shared<MeshData>();
        mesh->positions.reserve(g.vertices.size());
        for (glm::vec2 v : g.vertices) mesh->positions.emplace_back(v, 0.0f);
        mesh->normals.assign(g.vertices.size(), glm::vec3(0, 0, -1));
        // An attachment's own uvs count only when there is one per vertex; otherwise the
        // geometry's are used, padded with zeros.
        mesh->uvs = uvs.size() == g.vertices.size() ? uvs : g.uvs;
        mesh->uvs.resize(g.vertices.size(), glm::vec2(0));
        for (uint32_t index : g.triangles)
            if (index < g.vertices.size()) mesh->indices.push_back(index);
        // Cuts the list to whole triangles, so 8 indices become 6.
        mesh->indices.resize(mesh->indices.size() / 3 * 3);
        mesh_.mesh = std::move(mesh);
    }
    return mesh_.mesh;
}

}  // namespace engine::skeleton2d
