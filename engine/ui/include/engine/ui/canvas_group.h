#pragma once
// Alpha, interactivity and pointer blocking for a whole subtree, multiplied (alpha) or and-ed
// (the flags) with the groups above unless ignoreParentGroups.
#include "engine/core/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    template <class F>
    void Fields(F& f) {
        f("alpha", alpha);
        f("interactable", interactable);
        f("blocksRaycasts", blocksRaycasts);
        f("ignoreParentGroups", ignoreParentGroups);
    }
    unsigned frameHooks() const override { return 0; }

    // What the groups on and above `object` say.
    static float EffectiveAlpha(const GameObject* object);
    static bool IsInteractable(const GameObject* object);
    static bool BlocksRaycasts(const GameObject* object);
};

}  // namespace engine
