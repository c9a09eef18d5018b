#pragma once
// What the world-space skeleton and the interface skeleton graphic share: the skeleton data they
// play, their skeleton and animation state, the starting skin and animation, and a speed. The
// Skeleton2dSystem advances every enabled one after the behaviours' Update.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton2d/animation_state.h"
#include "engine/core/component.h"

namespace engine::skeleton2d {

// An animation that follows the starting one on track 0 (a content-made sequence such as "end"
// then "idle"). A delay above 0 starts it that many seconds into the one before; 0 or less counts
// from that one's end.
struct QueuedAnimation {
    std::string name;
    bool loop = false;
    float delay = 0;
    template <class F>
    void Fields(F& f) {
        f("name", name);
        f("loop", loop);
        f("delay", delay);
    }
};

class SkeletonComponent : public Component {
public:
    std::string skeletonData;  // resource path, "Spine/chest/chest"
    std::string initialSkin;   // "" keeps the default skin
    std::string animationName; // played on track 0 when the skeleton is built; "" for none
    bool loop = true;
    float timeScale = 1;       // the speed the animation state advances at
    std::vector<QueuedAnimation> then;

    template <class F>
    void Fields(F& f) {
        f("skeletonData", skeletonData);
        f("initialSkin", initialSkin);
        f("animationName", animationName);
        f("loop", loop);
        f("timeScale", timeScale);
        f("then", then);
    }
    ~SkeletonComponent() override;
    unsigned frameHooks() const override { return 0; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Built on first use from `skeletonData`; null when the data is missing.
    Skeleton* skeleton();
    AnimationState* state();
    const std::shared_ptr<const SkeletonData>& data();
    bool valid() { return skeleton() != nullptr; }

    // Replaces the skeleton and its animation state with new ones made from `data` (listeners of
    // the old state go with it). The same data again changes nothing.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    // Builds again from `skeletonData` (after the path was changed).
    void Initialize(bool overwrite);

    // Advances the state by `deltaSeconds` times timeScale, poses the skeleton and updates drawing.
    void Tick(float deltaSeconds);
    // Applies the state to the skeleton now (after a skin change, say) without advancing time.
    void ApplyNow();

    // Counts rebuilds, so a holder of the old state can tell it is gone.
    int buildCount() const { return buildCount_; }

    static const std::vector<SkeletonComponent*>& enabledComponents();

protected:
    virtual void AfterPose() {}
    virtual void AfterRebuild() {}

private:
    void Build(std::shared_ptr<const SkeletonData> data);
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    // Replaced while one of its listeners ran: kept until that report is over.
    std::unique_ptr<Skeleton> retiredSkeleton_;
    std::unique_ptr<AnimationState> retiredState_;
    bool built_ = false;
    int buildCount_ = 0;
};

}  // namespace engine::skeleton2d
