// The trigger pass of a step: for each pair of layers that meet, the triggers' tree of the one is
// walked against the solids' (and triggers') tree of the other in one simultaneous descent, which is
// far cheaper than a query per trigger when sensors are many and large. Each pair of touching boxes
// is kept when the exact shapes touch. Pairs are found in any order; the tracker sorts them. A pair
// whose objects have no component that asks for stays is marked so, and the tracker skips its stays.
// Nothing is allocated: the descent uses a kept stack.
#include "engine/core/game_object.h"
#include "layer_matrix.h"
#include "overlap_test.h"
#include "physics_world.h"

namespace engine::physics_detail {
namespace {
struct PairProbe final : btDbvt::ICollide {
    btCollisionWorld* world = nullptr;
    std::vector<FoundPair>* found = nullptr;
    const std::vector<WorldShape>* triggerShapes = nullptr;  // by trigger slot, taken once per pass
    const std::vector<WorldShape>* solidShapes = nullptr;    // by solid slot, likewise
    const std::vector<ShapeCore>* triggerCores = nullptr;    // beside them
    const std::vector<ShapeCore>* solidCores = nullptr;
    bool againstTriggers = false;

    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        const auto* t = static_cast<const ColliderRecord*>(a->data);
        const auto* c = static_cast<const ColliderRecord*>(b->data);
        if (c->owner == t->owner) return;
        if (!againstTriggers) {
            if (ShapesOverlap((*triggerShapes)[t->slot], (*triggerCores)[t->slot], (*solidShapes)[c->slot],
                              (*solidCores)[c->slot], *world))
                found->push_back({PairKey(t->serial, c->serial), t->collider, c->collider, t->serial, c->serial, 0,
                                  t->hearsStays || c->hearsStays});
            return;
        }
        // Two triggers meet once, the one enabled first being the first of the pair.
        if (t->serial > c->serial) std::swap(t, c);
        if (ShapesOverlap((*triggerShapes)[t->slot], (*triggerCores)[t->slot], (*triggerShapes)[c->slot],
                          (*triggerCores)[c->slot], *world))
            found->push_back({PairKey(t->serial, c->serial), t->collider, c->collider, t->serial, c->serial, 0,
                              t->hearsStays || c->hearsStays});
    }
};

// Asked again each pass: components come and go, and are enabled and disabled, at any time.
bool HearsStays(const GameObject& g) {
    for (const auto& c : g.components())
        if (c->enabled() && (c->frameHooks() & Component::kTriggerStay) && c->alive()) return true;
    return false;
}

template <class F>
void ForEachLayer(uint32_t layers, F f) {
    while (layers) {
        f(__builtin_ctz(layers));
        layers &= layers - 1;
    }
}
}  // namespace

void PhysicsWorld::FindTriggerPairs() {
    const uint32_t triggerLayers = triggerTrees_.occupied();
    if (!triggerLayers) return;
    // Each shape is taken once, not once per pair of boxes: a sensor in a fight meets dozens.
    const auto takeShapes = [](const std::vector<ColliderRecord*>& records, std::vector<WorldShape>& shapes,
                               std::vector<ShapeCore>& cores) {
        shapes.resize(records.size());
        cores.resize(records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            records[i]->slot = i;
            records[i]->hearsStays = HearsStays(*records[i]->owner);
            shapes[i] = records[i]->worldShape();
            cores[i] = CoreOf(shapes[i]);
        }
    };
    takeShapes(triggers_, triggerShapes_, triggerCores_);
    takeShapes(solids_, solidShapes_, solidCores_);
    PairProbe probe;
    probe.world = &world_;
    probe.found = &triggerPairs_.found();
    probe.triggerShapes = &triggerShapes_;
    probe.solidShapes = &solidShapes_;
    probe.triggerCores = &triggerCores_;
    probe.solidCores = &solidCores_;
    ForEachLayer(triggerLayers, [&](int a) {
        const btDbvtNode* triggers = triggerTrees_.tree(a).m_root;
        const uint32_t meets = MeetMask(a);
        probe.againstTriggers = false;
        ForEachLayer(meets & solidTrees_.occupied(),
                     [&](int b) { pairWalk_.collideTTpersistentStack(triggers, solidTrees_.tree(b).m_root, probe); });
        // Trigger layers at or above this one, so that each pair of layers is walked once.
        probe.againstTriggers = true;
        ForEachLayer(meets & triggerLayers & ~((1u << a) - 1u),
                     [&](int b) { pairWalk_.collideTTpersistentStack(triggers, triggerTrees_.tree(b).m_root, probe); });
    });
}

}  // namespace engine::physics_detail
