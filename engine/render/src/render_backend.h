#pragma once
// Where batches go: the GL device, or nowhere (headless runs still batch and count).
#include <glm/glm.hpp>

#include "engine/render/draw_queue.h"

namespace engine {

struct FrameView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};  // the way light travels
    glm::vec3 lightColor{1.0f};                   // colour times intensity
    glm::vec3 ambient{0.4f};
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec3 fogColor{1.0f};
    float fogStart = 1e9f;
    float fogEnd = 2e9f;
    glm::ivec2 viewport{1, 1};
    bool hasCamera = false;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Returns the draw calls issued.
    virtual int Draw(const FrameView& view, const DrawQueue& queue) = 0;
};

class CountingBackend final : public RenderBackend {
public:
    int Draw(const FrameView&, const DrawQueue& queue) override { return static_cast<int>(queue.batches().size()); }
};

}  // namespace engine
