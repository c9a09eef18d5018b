#include "layer_trees.h"

#include "records.h"

namespace engine::physics_detail {
namespace {
// Passes on the leaves of registered colliders only. A parked leaf's box meets nothing, so a walk
// does not reach it; this keeps a query from ever seeing one even so.
struct SkipParked final : btDbvt::ICollide {
    btDbvt::ICollide& inner;
    explicit SkipParked(btDbvt::ICollide& i) : inner(i) {}
    void Process(const btDbvtNode* leaf) override {
        if (leaf->data) inner.Process(leaf);
    }
};
}  // namespace

btDbvtVolume LayerTrees::ParkedVolume() {
    // Inside out: every overlap and slab test fails, and a merge keeps the other box. Finite, so that
    // the tree's distance sums stay numbers.
    const btScalar big = BT_LARGE_FLOAT;
    return btDbvtVolume::FromMM(btVector3(big, big, big), btVector3(-big, -big, -big));
}

void LayerTrees::Insert(ColliderRecord& r, int layer, const btVector3& lo, const btVector3& hi) {
    btDbvtVolume volume = btDbvtVolume::FromMM(lo, hi);
    volume.Expand(btVector3(kSlack, kSlack, kSlack));
    btDbvt& t = tree(layer);
    std::vector<btDbvtNode*>& spare = parked_[static_cast<size_t>(layer)];
    if (spare.empty()) {
        r.leaf = t.insert(volume, &r);
    } else {
        // Moving a leaf reuses the one parent node it frees: nothing is allocated.
        r.leaf = spare.back();
        spare.pop_back();
        r.leaf->data = &r;
        t.update(r.leaf, volume);
    }
    r.leafLayer = layer;
    ++live_[static_cast<size_t>(layer)];
    occupied_ |= 1u << layer;
}

void LayerTrees::Remove(ColliderRecord& r) {
    if (!r.leaf) return;
    const auto layer = static_cast<size_t>(r.leafLayer);
    btDbvtVolume parked = ParkedVolume();
    r.leaf->data = nullptr;
    tree(r.leafLayer).update(r.leaf, parked);
    parked_[layer].push_back(r.leaf);  // grows to the most colliders ever off at once, then stays
    if (--live_[layer] == 0) occupied_ &= ~(1u << r.leafLayer);
    r.leaf = nullptr;
    r.leafLayer = -1;
}

void LayerTrees::Update(ColliderRecord& r, int layer, const btVector3& lo, const btVector3& hi) {
    if (!r.leaf || r.leafLayer != layer) {
        Remove(r);
        Insert(r, layer, lo, hi);
        return;
    }
    btDbvtVolume volume = btDbvtVolume::FromMM(lo, hi);
    tree(layer).update(r.leaf, volume, kSlack);  // only when it left its slack
}

void LayerTrees::Clear() {
    for (btDbvt& t : trees_) t.clear();
    for (std::vector<btDbvtNode*>& spare : parked_) spare.clear();
    live_.fill(0);
    occupied_ = 0;
}

void LayerTrees::CollideBox(uint32_t mask, const btVector3& lo, const btVector3& hi, btDbvt::ICollide& policy) const {
    uint32_t layers = mask & occupied_;
    const btDbvtVolume volume = btDbvtVolume::FromMM(lo, hi);
    SkipParked live(policy);
    while (layers) {
        const int layer = __builtin_ctz(layers);
        layers &= layers - 1;
        const btDbvt& t = trees_[static_cast<size_t>(layer)];
        t.collideTV(t.m_root, volume, live);
    }
}

void LayerTrees::CollideRay(uint32_t mask, const btVector3& from, const btVector3& to, const btVector3& directionInverse,
                            const unsigned signs[3], btScalar length, btAlignedObjectArray<const btDbvtNode*>& stack,
                            btDbvt::ICollide& policy) const {
    uint32_t layers = mask & occupied_;
    unsigned s[3] = {signs[0], signs[1], signs[2]};
    SkipParked live(policy);
    while (layers) {
        const int layer = __builtin_ctz(layers);
        layers &= layers - 1;
        const btDbvt& t = trees_[static_cast<size_t>(layer)];
        t.rayTestInternal(t.m_root, from, to, directionInverse, s, length, btVector3(0, 0, 0), btVector3(0, 0, 0), stack,
                          live);
    }
}

}  // namespace engine::physics_detail
