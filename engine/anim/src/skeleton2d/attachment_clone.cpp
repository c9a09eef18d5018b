#include "engine/anim/skeleton2d/skin_repack.h"

namespace engine::skeleton2d {

std::shared_ptr<Attachment> CloneWithPicture(const std::shared_ptr<const Attachment>& source, const Picture& picture) {
    if (!source) return nullptr;
    auto clone = std::make_shared<Attachment>(*source);
    if (!source->renders()) return clone;
    clone->region = TextureRegion{};
    clone->region.texture = picture.texture;
    clone->region.x = picture.x;
    clone->region.y = picture.y;
    clone->region.width = picture.width;
    clone->region.height = picture.height;
    if (source->type == AttachmentType::Mesh) {
        // A linked mesh: the original's geometry, its texture coordinates moved so the picture's
        // pivot lands where the old picture's centre was.
        clone->parentMesh = source->parentMesh ? source->parentMesh : source;
        clone->vertices.clear();
        clone->triangles.clear();
        const glm::vec2 shift = picture.pivot - glm::vec2(0.5f);
        clone->uvs = source->uvs.empty() && clone->parentMesh ? clone->parentMesh->uvs : source->uvs;
        for (glm::vec2& uv : clone->uvs) uv += shift;
    }
    return clone;
}

}  // namespace engine::skeleton2d
