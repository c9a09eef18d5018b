#include "mesh_builder.h"

#include <algorithm>

namespace engine::ui_detail {

uint32_t PackColor(UiColor c) {
    auto b = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

void MeshBuilder::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    held_.clear();
    texture_ = {};
    hasClip_ = false;
}

void MeshBuilder::SetTexture(TextureRef t) { texture_ = t; }
void MeshBuilder::SetClip(bool hasClip, UiRect clip) {
    hasClip_ = hasClip;
    clip_ = clip;
}

DrawCommand& MeshBuilder::Current() {
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        const bool sameClip = last.hasClip == hasClip_ && (!hasClip_ || (last.clip.min == clip_.min && last.clip.max == clip_.max));
        if (last.texture == texture_ && sameClip) return last;
    }
    DrawCommand c;
    c.texture = texture_;
    c.hasClip = hasClip_;
    c.clip = clip_;
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    commands_.push_back(c);
    return commands_.back();
}

void MeshBuilder::Quad(const glm::vec2 p[4], const glm::vec2 uv[4], UiColor color, float grey) {
    if (color.a <= 0.0f) return;
    DrawCommand& cmd = Current();
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    const uint32_t packed = PackColor(color);
    for (int i = 0; i < 4; ++i) vertices_.push_back(UiVertex{p[i], uv[i], packed, grey});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    cmd.indexCount += 6;
}

void MeshBuilder::Triangle(const glm::vec2 p[3], const glm::vec2 uv[3], UiColor color, float grey) {
    if (color.a <= 0.0f) return;
    DrawCommand& cmd = Current();
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    const uint32_t packed = PackColor(color);
    for (int i = 0; i < 3; ++i) {
        vertices_.push_back(UiVertex{p[i], uv[i], packed, grey});
        indices_.push_back(base + static_cast<uint32_t>(i));
    }
    cmd.indexCount += 3;
}

}  // namespace engine::ui_detail
