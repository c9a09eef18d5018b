#include "engine/render/draw_queue.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
bool SameKey(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.texture == b.texture && a.shading == b.shading && a.pass == b.pass;
}
bool KeepsDepthOrder(RenderPass p) { return p == RenderPass::Transparent || p == RenderPass::Overlay; }
}  // namespace

void DrawQueue::Clear() {
    items_.clear();
    batches_.clear();
    instances_.clear();
}

void DrawQueue::Add(DrawItem item) {
    if (!item.mesh || item.mesh->empty()) return;
    items_.push_back(std::move(item));
}

void DrawQueue::Build() {
    // One 64-bit key per item, then a sort of (key, index) pairs: far cheaper than comparing items,
    // and the index as the last key keeps equal items in the order they came (a drawable's items
    // stay together). Solid passes group by shading, mesh and texture; the others go far to near.
    order_.resize(items_.size());
    for (uint32_t i = 0; i < items_.size(); ++i) {
        const DrawItem& item = items_[i];
        uint64_t key = static_cast<uint64_t>(item.pass) << 62;
        if (KeepsDepthOrder(item.pass)) {
            uint32_t bits = 0;
            std::memcpy(&bits, &item.viewDepth, sizeof bits);
            // Floats as unsigned integers in ascending order, then flipped: far first.
            bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
            key |= static_cast<uint64_t>(~bits) << 30;
        } else {
            // The mesh's address stands in for its identity; equal low bits of two meshes would
            // only split a batch, never merge two (batches compare the real pointers).
            const auto mesh = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(item.mesh.get()) >> 4) & 0xffffffffu;
            key |= static_cast<uint64_t>(item.shading) << 61;
            key |= mesh << 29;
            key |= static_cast<uint64_t>(item.texture) & 0x1fffffffu;
        }
        order_[i] = {key, i};
    }
    std::sort(order_.begin(), order_.end());
    batches_.clear();
    instances_.clear();
    instances_.reserve(items_.size());
    const DrawItem* previous = nullptr;
    for (const auto& [key, index] : order_) {
        const DrawItem& item = items_[index];
        if (!previous || !SameKey(*previous, item)) {
            DrawBatch batch;
            batch.mesh = item.mesh;
            batch.texture = item.texture;
            batch.shading = item.shading;
            batch.pass = item.pass;
            batch.firstInstance = static_cast<uint32_t>(instances_.size());
            batches_.push_back(std::move(batch));
        }
        instances_.push_back(item.instance);
        ++batches_.back().instanceCount;
        previous = &item;
    }
}

}  // namespace engine
