/*
 * Collects triangles handed over by a caller into flat lists of vertices and indices, each vertex
 * keeping the path of the picture set at that moment.
 */
#include "engine/ui/mesh_capture.h"

namespace engine {

void UiMeshCapture::SetPicture(std::shared_ptr<const Sprite> picture, glm::vec4 uvRect) {
    picture_ = std::move(picture);
    uvRect_ = uvRect;
}

bool UiMeshCapture::AddTriangles(std::span<const glm::vec2> positions, std::span<const glm::vec2> uvs, std::span<const uint32_t> idx,
                                 UiColor color) {
    if (!Fits(positions.size(), uvs.size(), idx)) {
        ++rejected;
        return false;
    }
    // Incoming indices count from zero within one call. With 4 vertices already stored, index 2
    // becomes 6.
    const auto base = static_cast<uint32_t>(vertices.size());
    const glm::vec2 origin{uvRect_.x, uvRect_.y}, span{uvRect_.z - uvRect_.x, uvRect_.w - uvRect_.y};
    for (size_t i = 0; i < positions.size(); ++i)
        vertices.push_back(Vertex{positions[i], origin + uvs[i] * span, color, picture_ ? picture_->path : std::string()});
    for (uint32_t i : idx) indices.push_back(base + i);
    return true;
}

}  // namespace engine
