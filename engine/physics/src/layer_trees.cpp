#include "layer_trees.h"

#include "records.h"

namespace engine::physics_detail {

void LayerTrees::Insert(ColliderRecord& r, int layer, const btVector3& lo, const btVector3& hi) {
    btDbvtVolume volume = btDbvtVolume::FromMM(lo, hi);
    volume.Expand(btVector3(kSlack, kSlack, kSlack));
    btDbvt& t = tree(layer);
    r.leaf = t.insert(volume, &r);
    r.leafLayer = layer;
    occupied_ |= 1u << layer;
}

void LayerTrees::Remove(ColliderRecord& r) {
    if (!r.leaf) return;
    btDbvt& t = tree(r.leafLayer);
    t.remove(r.leaf);
    if (!t.m_root) occupied_ &= ~(1u << r.leafLayer);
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
    occupied_ = 0;
}

void LayerTrees::CollideBox(uint32_t mask, const btVector3& lo, const btVector3& hi, btDbvt::ICollide& policy) const {
    uint32_t layers = mask & occupied_;
    const btDbvtVolume volume = btDbvtVolume::FromMM(lo, hi);
    while (layers) {
        const int layer = __builtin_ctz(layers);
        layers &= layers - 1;
        const btDbvt& t = trees_[static_cast<size_t>(layer)];
        t.collideTV(t.m_root, volume, policy);
    }
}

void LayerTrees::CollideRay(uint32_t mask, const btVector3& from, const btVector3& to, const btVector3& directionInverse,
                            const unsigned signs[3], btScalar length, btAlignedObjectArray<const btDbvtNode*>& stack,
                            btDbvt::ICollide& policy) const {
    uint32_t layers = mask & occupied_;
    unsigned s[3] = {signs[0], signs[1], signs[2]};
    while (layers) {
        const int layer = __builtin_ctz(layers);
        layers &= layers - 1;
        const btDbvt& t = trees_[static_cast<size_t>(layer)];
        t.rayTestInternal(t.m_root, from, to, directionInverse, s, length, btVector3(0, 0, 0), btVector3(0, 0, 0), stack,
                          policy);
    }
}

}  // namespace engine::physics_detail
