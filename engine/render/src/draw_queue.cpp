#include "engine/render/draw_queue.h"

#include <algorithm>
#include <numeric>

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
    order_.resize(items_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    std::stable_sort(order_.begin(), order_.end(), [this](uint32_t ia, uint32_t ib) {
        const DrawItem& a = items_[ia];
        const DrawItem& b = items_[ib];
        if (a.pass != b.pass) return a.pass < b.pass;
        if (KeepsDepthOrder(a.pass)) return a.viewDepth > b.viewDepth;
        if (a.shading != b.shading) return a.shading < b.shading;
        if (a.mesh != b.mesh) return std::less<>()(a.mesh.get(), b.mesh.get());
        return a.texture < b.texture;
    });
    batches_.clear();
    instances_.clear();
    instances_.reserve(items_.size());
    const DrawItem* previous = nullptr;
    for (uint32_t index : order_) {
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
