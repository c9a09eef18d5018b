#pragma once
// Flat triangles drawn over the world, the interface's canvases among them. The caller cuts them
// into draws of one texture and one scissor box; the pass sends them to GL with alpha blending.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <span>

#include "engine/render/texture.h"

namespace engine {

struct ScreenVertex {
    glm::vec2 position;
    glm::vec2 uv;
    uint32_t color;  // RGBA8, red in the lowest byte
    float grey;      // 0 full colour, 1 luminance only
};

struct ScreenDraw {
    // kNoTexture draws the vertex colour; an Alpha8 texture tints it.
    TextureId texture = kNoTexture;
    bool scissor = false;
    glm::ivec4 scissorBox{0};  // x, y, width, height in pixels from the bottom left
    uint32_t firstIndex = 0, indexCount = 0;
};

struct ScreenBatch {
    glm::mat4 projection{1.0f};
    // Tested against the scene's depth without writing it (a canvas placed in the world).
    bool depthTest = false;
    std::span<const ScreenVertex> vertices;
    std::span<const uint32_t> indices;
    std::span<const ScreenDraw> draws;
};

class ScreenPass {
public:
    virtual ~ScreenPass() = default;
    // Sets the blending and viewport for the frame's batches.
    virtual void Begin(glm::ivec2 viewport) = 0;
    virtual void Draw(const ScreenBatch& batch) = 0;
    // Leaves GL as the world pass expects it, and drops GPU copies of released textures.
    virtual void End() = 0;
};

// With the current GL context; null (logged) when the shaders do not build.
std::unique_ptr<ScreenPass> MakeGlScreenPass();

}  // namespace engine
