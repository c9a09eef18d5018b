#pragma once
// What one frame draws, before any GL: items go in, batches come out. Items that share a mesh,
// texture, shading and pass become one instanced draw call; see BuildBatches.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/geometry/mesh_data.h"
#include "engine/render/texture.h"

namespace engine {

enum class Shading : uint8_t { Lit, Unlit };
// Passes draw in this order. Opaque and decals are grouped freely; the others keep back-to-front
// order, so only neighbours with the same key share a call.
enum class RenderPass : uint8_t { Opaque, GroundDecal, Transparent, Overlay };

struct InstanceData {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1 of the texture
};

struct DrawItem {
    std::shared_ptr<const MeshData> mesh;
    TextureId texture = kNoTexture;
    Shading shading = Shading::Lit;
    RenderPass pass = RenderPass::Opaque;
    // Distance along the view, for back-to-front passes. A drawable gives all its items one depth,
    // so that its items stay together (one draw call) while drawables sort among themselves.
    float viewDepth = 0.0f;
    InstanceData instance;
};

struct DrawBatch {
    std::shared_ptr<const MeshData> mesh;
    TextureId texture = kNoTexture;
    Shading shading = Shading::Lit;
    RenderPass pass = RenderPass::Opaque;
    uint32_t firstInstance = 0;  // into DrawQueue::instances()
    uint32_t instanceCount = 0;
};

class DrawQueue {
public:
    void Clear();
    void Add(DrawItem item);
    // Sorts and groups what was added; batches() and instances() are valid until the next Clear.
    void Build();

    size_t itemCount() const { return items_.size(); }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    const std::vector<InstanceData>& instances() const { return instances_; }

private:
    std::vector<DrawItem> items_;
    std::vector<std::pair<uint64_t, uint32_t>> order_;  // sort key, item index
    std::vector<DrawBatch> batches_;
    std::vector<InstanceData> instances_;
};

}  // namespace engine
