/*
 * Shapes are appended to shared vertex and index arrays, and each one extends a draw command
 * covering a run of indices with one texture and clip. Setting a texture or clip only records it;
 * a new command starts when geometry arrives under a state different from the last command's. The
 * bounds gathered along the way let Batch reorder commands by what overlaps. Clear starts a new
 * mesh, and Batch belongs after the last shape has its bounds.
 */
#include "mesh_builder.h"

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>
#include <tuple>

namespace engine::ui_detail {

// Red goes in the lowest byte and alpha in the highest, with channels clamped and rounded to
// nearest: {1, 0.5, 0, 1} packs to 0xFF0080FF.
uint32_t PackColor(UiColor c) {
    auto b = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

// The vectors keep their capacity for the next build. Held sprites are released here, so commands
// copied out earlier must not rely on them.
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

// Call this before appending indices, since a new command takes the current end of indices_ as its
// start. The reference lasts until commands_ next changes.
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
    // An inside-out box: the first point sets both corners, and until then it overlaps nothing.
    c.bounds = {glm::vec2(1e30f), glm::vec2(-1e30f)};
    commands_.push_back(c);
    return commands_.back();
}

void MeshBuilder::Grow(DrawCommand& cmd, const glm::vec2* p, int n) {
    for (int i = 0; i < n; ++i) {
        cmd.bounds.min = glm::min(cmd.bounds.min, p[i]);
        cmd.bounds.max = glm::max(cmd.bounds.max, p[i]);
    }
}

namespace {
// Strict comparisons, so boxes that merely share an edge, such as 0..10 and 10..20, do not overlap
// and may be reordered.
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
// An order among draw states, so commands of one state sort together within a layer.
bool StateLess(const DrawCommand& a, const DrawCommand& b) {
    const auto key = [](const DrawCommand& c) {
        return std::tuple(reinterpret_cast<uintptr_t>(c.texture.sprite), reinterpret_cast<uintptr_t>(c.texture.atlas), c.hasClip,
                          c.clip.min.x, c.clip.min.y, c.clip.max.x, c.clip.max.y);
    };
    return key(a) < key(b);
}
}  // namespace

void MeshBuilder::Batch() {
    const size_t n = commands_.size();
    if (n < 2) return;
    // A command's layer: above every earlier command it overlaps, level with those of its own
    // state (they keep their order among themselves).
    layer_.assign(n, 0);
    // Compares every pair, so the cost grows with the square of the command count. For two
    // separate buttons with captions, submitted as button, caption, button, caption, the layers
    // are 0, 1, 0, 1; sorting gives both buttons, then both captions, and so two draws.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < i; ++j)
            if (Overlap(commands_[i].bounds, commands_[j].bounds))
                layer_[i] = std::max(layer_[i], layer_[j] + (commands_[i].SameState(commands_[j]) ? 0 : 1));
    order_.resize(n);
    for (size_t i = 0; i < n; ++i) order_[i] = static_cast<uint32_t>(i);
    // std::sort is not stable, so commands equal in layer and state are ordered by their index.
    std::sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) {
        if (layer_[a] != layer_[b]) return layer_[a] < layer_[b];
        if (StateLess(commands_[a], commands_[b])) return true;
        if (StateLess(commands_[b], commands_[a])) return false;
        return a < b;
    });
    batchedIndices_.clear();
    batched_.clear();
    for (uint32_t i : order_) {
        const DrawCommand& c = commands_[i];
        // Only the state is compared, so the last group of one layer can also merge with the first
        // of the next.
        if (batched_.empty() || !batched_.back().SameState(c)) {
            DrawCommand merged = c;
            merged.firstIndex = static_cast<uint32_t>(batchedIndices_.size());
            merged.indexCount = 0;
            batched_.push_back(merged);
        }
        DrawCommand& into = batched_.back();
        into.bounds.min = glm::min(into.bounds.min, c.bounds.min);
        into.bounds.max = glm::max(into.bounds.max, c.bounds.max);
        // Only index runs are moved; indices are absolute positions in vertices_, which stays as
        // it is.
        batchedIndices_.insert(batchedIndices_.end(), indices_.begin() + c.firstIndex, indices_.begin() + c.firstIndex + c.indexCount);
        into.indexCount += c.indexCount;
    }
    indices_.swap(batchedIndices_);
    commands_.swap(batched_);
}

// Corners run around the outline, split along the diagonal from p[0] to p[2]: with base 8 the
// indices are 8, 9, 10 and 8, 10, 11. An invisible colour returns before Current, so it leaves no
// empty command.
void MeshBuilder::Quad(const glm::vec2 p[4], const glm::vec2 uv[4], UiColor color, float grey) {
    if (color.a <= 0.0f) return;
    DrawCommand& cmd = Current();
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    const uint32_t packed = PackColor(color);
    // Grown once per quad and written in place: this runs for every glyph of every label.
    vertices_.resize(base + 4);
    UiVertex* v = &vertices_[base];
    for (int i = 0; i < 4; ++i) v[i] = UiVertex{p[i], uv[i], packed, grey};
    const size_t at = indices_.size();
    indices_.resize(at + 6);
    uint32_t* idx = &indices_[at];
    idx[0] = base;
    idx[1] = base + 1;
    idx[2] = base + 2;
    idx[3] = base;
    idx[4] = base + 2;
    idx[5] = base + 3;
    cmd.indexCount += 6;
    Grow(cmd, p, 4);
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
    Grow(cmd, p, 3);
}

// The given indices count from 0 within the new vertices and are shifted by base here. The
// returned pointer is valid only until vertices_ grows or is cleared, so place the vertices before
// adding another shape.
UiVertex* MeshBuilder::AddIndexed(size_t count, std::span<const uint32_t> indices, UiColor color) {
    if (color.a <= 0.0f || count == 0) return nullptr;
    DrawCommand& cmd = Current();
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.resize(vertices_.size() + count, UiVertex{{}, {}, PackColor(color), 0.0f});
    for (uint32_t i : indices) indices_.push_back(base + i);
    cmd.indexCount += static_cast<uint32_t>(indices.size());
    return &vertices_[base];
}

// Applies to the last command, so call it before other geometry is added. Without it Batch would
// not see the shape's extent and could move it past something it overlaps.
void MeshBuilder::GrowLast(const UiVertex* placed, size_t count) {
    if (!placed || commands_.empty()) return;
    DrawCommand& cmd = commands_.back();
    for (size_t i = 0; i < count; ++i) {
        cmd.bounds.min = glm::min(cmd.bounds.min, placed[i].position);
        cmd.bounds.max = glm::max(cmd.bounds.max, placed[i].position);
    }
}

// Commands carry raw sprite pointers; the shared owner returned here keeps the sprite alive even
// after Clear.
std::shared_ptr<const Sprite> MeshBuilder::HeldSprite(const Sprite* s) const {
    for (const auto& h : held_)
        if (h.get() == s) return h;
    return nullptr;
}

}  // namespace engine::ui_detail
