#pragma once
// Box trees of colliders, one per layer. The trigger pass and the queries walk only the trees of the
// layers they care about, so a sensor of one side never wades through its own side's units, and a
// ray with a narrow mask skips the rest of the world. Leaves keep a little slack, so that a collider
// creeping along is not taken out and put back every step.
//
// A removed collider's leaf is parked rather than freed: it stays in its layer's tree with an empty
// box (one that meets nothing and widens no parent) and no record, and the next collider inserted on
// that layer takes it over. Pooled objects switched off and on every frame then cost the tree no
// allocation: Bullet's tree keeps a single spare node, so a real remove and insert would allocate.
// Parked leaves are freed with the trees.
#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/layers.h"

namespace engine::physics_detail {

struct ColliderRecord;

class LayerTrees {
public:
    static constexpr btScalar kSlack = 0.2f;

    LayerTrees() = default;
    LayerTrees(const LayerTrees&) = delete;
    LayerTrees& operator=(const LayerTrees&) = delete;
    ~LayerTrees() { Clear(); }

    // The record's leaf and layer are kept in the record (leaf, leafLayer).
    void Insert(ColliderRecord& r, int layer, const btVector3& lo, const btVector3& hi);
    // Parks the record's leaf; the record no longer has one.
    void Remove(ColliderRecord& r);
    void Update(ColliderRecord& r, int layer, const btVector3& lo, const btVector3& hi);
    void Clear();

    // Bit i set: layer i's tree has leaves of registered colliders (parked ones do not count).
    uint32_t occupied() const { return occupied_; }
    btDbvt& tree(int layer) { return trees_[static_cast<size_t>(layer)]; }
    // Leaves waiting on a layer for their next collider.
    size_t parked(int layer) const { return parked_[static_cast<size_t>(layer)].size(); }
    // The box of a parked leaf: meets no box or ray, and merged into a parent's box leaves it as it was.
    static btDbvtVolume ParkedVolume();

    // policy.Process(leaf) for every leaf of the masked layers whose box meets [lo, hi].
    void CollideBox(uint32_t mask, const btVector3& lo, const btVector3& hi, btDbvt::ICollide& policy) const;
    // policy.Process(leaf) for every leaf of the masked layers whose box the ray crosses.
    void CollideRay(uint32_t mask, const btVector3& from, const btVector3& to, const btVector3& directionInverse,
                    const unsigned signs[3], btScalar length, btAlignedObjectArray<const btDbvtNode*>& stack,
                    btDbvt::ICollide& policy) const;

private:
    std::array<btDbvt, Layers::kCount> trees_;
    std::array<std::vector<btDbvtNode*>, Layers::kCount> parked_;
    std::array<uint32_t, Layers::kCount> live_{};  // leaves of registered colliders, by layer
    uint32_t occupied_ = 0;
};

}  // namespace engine::physics_detail
