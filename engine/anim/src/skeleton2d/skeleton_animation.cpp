/*
 * Keeps the list of enabled SkeletonAnimation components that all() hands out, adding each once in
 * OnEnable and removing it in OnDisable.
 */
#include "engine/anim/skeleton2d/skeleton_animation.h"

#include <algorithm>

namespace engine::skeleton2d {
namespace {
std::vector<SkeletonAnimation*>& All() {
    static std::vector<SkeletonAnimation*> list;
    return list;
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
    std::erase(All(), this);
}

// Covers destruction without an OnDisable; erasing an absent pointer does nothing.
SkeletonAnimation::~SkeletonAnimation() { std::erase(All(), this); }

}  // namespace engine::skeleton2d
