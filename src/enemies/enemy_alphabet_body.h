#pragma once
// The visible body of an alphabet enemy (a letter, a cat, a toilet or a speaker) with the
// animator that plays it. One document per body: "AlphabetBody/<name>_New".
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class EnemyAlphaBetBody : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;

    template <class F>
    void Fields(F& f) {
        f("animator", animator);
    }
    unsigned frameHooks() const override { return 0; }

    void Awake() override {
        if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    }
};

}  // namespace Brasswick
