/*
 * Keeps a per-engine list of the enabled SkeletonAnimation components, beside the list the base
 * class keeps for its own. OnEnable adds a component once, and all() exposes the live list, which
 * changes as components come and go.
 */
#include "engine/anim/skeleton2d/skeleton_animation.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine::skeleton2d {
namespace {
// The running engine's enabled skeleton animations.
struct EnabledSkeletonAnimations {
    std::vector<SkeletonAnimation*> list;
};
std::vector<SkeletonAnimation*>& All() { return EngineLocal<EnabledSkeletonAnimations>().list; }
void Forget(SkeletonAnimation* a) {
    if (auto* made = EngineLocalIfMade<EnabledSkeletonAnimations>()) std::erase(made->list, a);
}
}  // namespace

const std::vector<SkeletonAnimation*>& SkeletonAnimation::all() { return All(); }

void SkeletonAnimation::OnEnable() {
    SkeletonComponent::OnEnable();
    auto& list = All();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void SkeletonAnimation::OnDisable() {
    SkeletonComponent::OnDisable();
    Forget(this);
}

// The list holds raw pointers, so an entry left behind would dangle. After an OnDisable there is
// nothing left to erase and this does nothing.
SkeletonAnimation::~SkeletonAnimation() { Forget(this); }

}  // namespace engine::skeleton2d
