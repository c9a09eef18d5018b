#pragma once
// Triangles of the interface in canvas space, cut into draw commands by texture and clip.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/screen_pass.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_types.h"

namespace engine {
class FontAtlas;
}

namespace engine::ui_detail {

// The drawing module's screen vertex, so a canvas's triangles go to it without a copy.
using UiVertex = ScreenVertex;

struct TextureRef {
    const Sprite* sprite = nullptr;  // null and no atlas: plain white
    FontAtlas* atlas = nullptr;
    friend bool operator==(const TextureRef&, const TextureRef&) = default;
};

struct DrawCommand {
    TextureRef texture;
    bool hasClip = false;
    UiRect clip;  // canvas space
    uint32_t firstIndex = 0, indexCount = 0;
    UiRect bounds;  // of its triangles, canvas space
    bool SameState(const DrawCommand& o) const {
        return texture == o.texture && hasClip == o.hasClip && (!hasClip || (clip.min == o.clip.min && clip.max == o.clip.max));
    }
};

uint32_t PackColor(UiColor c);

class MeshBuilder {
public:
    // Screen pixels per canvas unit (glyphs are rasterised for it).
    float pixelScale = 1.0f;

    void Clear();
    void SetTexture(TextureRef t);
    void SetClip(bool hasClip, UiRect clip);
    void Quad(const glm::vec2 p[4], const glm::vec2 uv[4], UiColor color, float grey);
    void Triangle(const glm::vec2 p[3], const glm::vec2 uv[3], UiColor color, float grey);
    // Adds `count` vertices of one colour and the triangles `indices` names among them; returns
    // the vertices for the caller to place (position, uv), then GrowLast(them, count) takes
    // their bounds. Null, and nothing added, when the colour is invisible.
    UiVertex* AddIndexed(size_t count, std::span<const uint32_t> indices, UiColor color);
    void GrowLast(const UiVertex* placed, size_t count);
    // Reorders the commands into as few as drawing in order would look like: a command may move
    // back past earlier ones it does not overlap, next to others of its texture and clip. Buttons
    // of one sprite with captions of one font become two draws instead of two per button.
    void Batch();
    // Keeps the sprite alive while its command is pending.
    void Hold(std::shared_ptr<const Sprite> s) { held_.push_back(std::move(s)); }
    // The held owner of a sprite of this mesh; null when it was not held.
    std::shared_ptr<const Sprite> HeldSprite(const Sprite* s) const;

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }

private:
    DrawCommand& Current();
    void Grow(DrawCommand& cmd, const glm::vec2* p, int n);
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<DrawCommand> commands_;
    std::vector<std::shared_ptr<const Sprite>> held_;
    // Scratch of Batch, kept so batching allocates nothing once warm.
    std::vector<int> layer_;
    std::vector<uint32_t> order_, batchedIndices_;
    std::vector<DrawCommand> batched_;
    TextureRef texture_;
    bool hasClip_ = false;
    UiRect clip_;
};

}  // namespace engine::ui_detail
