/*
 * Combines the enabled canvas groups on an object and its parents: alphas multiply, and a single
 * group saying no is enough to turn interaction or raycasts off. Without groups, or for a null
 * object, the answers are 1 and true.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {
template <class Fn>
void ForGroups(const GameObject* object, Fn fn) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        const CanvasGroup* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        fn(*g);
        // Checked after fn, so the group that cuts off its parents still counts itself.
        if (g->ignoreParentGroups) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1.0f;
    ForGroups(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}
bool CanvasGroup::IsInteractable(const GameObject* object) {
    bool v = true;
    ForGroups(object, [&](const CanvasGroup& g) { v = v && g.interactable; });
    return v;
}
bool CanvasGroup::BlocksRaycasts(const GameObject* object) {
    bool v = true;
    ForGroups(object, [&](const CanvasGroup& g) { v = v && g.blocksRaycasts; });
    return v;
}

}  // namespace engine
