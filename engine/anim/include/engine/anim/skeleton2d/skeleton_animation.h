#pragma once
// A skeleton drawn in the world: its slots as unlit, blended pictures in the object's XY plane
// (facing -Z), one skeleton unit being `unitScale` world units. Slots draw back to front in
// their order.
#include "engine/anim/skeleton2d/skeleton_component.h"

namespace engine::skeleton2d {

class SkeletonAnimation : public SkeletonComponent {
public:
    float unitScale = 0.01f;

    template <class F>
    void Fields(F& f) {
        SkeletonComponent::Fields(f);
        f("unitScale", unitScale);
    }

    void OnEnable() override;
    void OnDisable() override;
    ~SkeletonAnimation() override;
    static const std::vector<SkeletonAnimation*>& all();
};

}  // namespace engine::skeleton2d
