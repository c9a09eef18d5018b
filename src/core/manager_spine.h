#pragma once
// The game's face of a 2D skeleton: one per animated object. It finds the object's world skeleton
// or interface skeleton graphic on first use, plays named animations on tracks 0-4, hands the
// skeleton's events and completions to per-track callbacks, applies a two-factor speed, changes
// skins, and can rebuild the skin with one attachment drawn from another picture.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/skeleton2d/skeleton_component.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
struct Sprite;
}
namespace engine::skeleton2d {
class SkeletonAnimation;
class SkeletonGraphic;
}

namespace Brasswick {

// An animation asked for while the object was inactive; played when it is enabled.
struct AnimData {
    std::string name;
    bool loop = false;
    bool playAgain = true;
    int track = 0;
    float atTime = 0;
    AnimData(std::string name_, bool loop_, bool playAgain_, int track_, float atTime_)
        : name(std::move(name_)), loop(loop_), playAgain(playAgain_), track(track_), atTime(atTime_) {}
};

class ManagerSpine : public engine::Component {
public:
    static constexpr int kTracks = 5;

    // Set on the object: outside time scales do not reach this skeleton.
    bool StandAlone = false;

    template <class F>
    void Fields(F& f) {
        f("StandAlone", StandAlone);
    }
    unsigned frameHooks() const override { return 0; }
    void OnEnable() override;
    void OnDestroy() override;

    // 0 not looked up yet, 1 world skeleton, 2 interface graphic, -1 none on the object.
    int status = 0;
    float currentTimeScale = 1;
    float factorTimeScale = 1;
    std::array<std::function<void(const std::string&)>, kTracks> eventCallback;
    std::array<std::function<void()>, kTracks> doneCallback;
    std::optional<AnimData> animData;

    // Looks the skeleton up when it has not been yet.
    int Status();
    engine::skeleton2d::Skeleton* Ske();
    engine::skeleton2d::AnimationState* Anim();
    // The found component: the world skeleton or the interface graphic.
    engine::skeleton2d::SkeletonComponent* skeletonComponent();
    // The world skeleton (status 1) or the interface graphic (status 2); null otherwise.
    engine::skeleton2d::SkeletonAnimation* skeAnim();
    engine::skeleton2d::SkeletonGraphic* skeGraph();

    float TimeScale() const { return currentTimeScale; }
    void SetTimeScale(float value);
    float TimeScaleFactor() const { return factorTimeScale; }
    void SetTimeScaleFactor(float value);

    void PlayAnim(const std::string& animName, bool loop = false, bool playAgain = true, int track = 0, float atTime = 0);
    void Clear(int t);
    void SetTime(int track, float time);
    void SetDoneEvent(std::function<void()> act, int track);
    void SetAnimEvent(std::function<void(const std::string&)> act, int track);

    std::string AnimName(int track);
    bool CheckAnim(const std::string& animName);
    int GetNumOfEvent(const std::string& name, int track);
    float GetTimeOfEvent(const std::string& name, int track);
    float GetTimeOfAnim(const std::string& name);

    void SetSkin(const std::string& name);
    void SetSkin(std::shared_ptr<const engine::skeleton2d::Skin> skin);
    void ChangeSkeletonData(std::shared_ptr<const engine::skeleton2d::SkeletonData> asset);
    void SetAttachment(const std::string& slot, const std::string& name);
    void ChangeAssets(const std::string& slot, const std::string& name, const std::shared_ptr<const engine::Sprite>& spr);
    void Fade(float value);

    // Called by the animation state.
    void RaiseAnimEvent(engine::skeleton2d::TrackEntry& trackEntry, const engine::skeleton2d::Event& e);
    void RaiseDoneEvent(engine::skeleton2d::TrackEntry& trackEntry);

private:
    void Subscribe();
    void Unsubscribe();
    void ApplyTimeScale();
    void DropCallbacks(int track);

    engine::Handle<engine::skeleton2d::SkeletonComponent> found_;
    // The state listened to, named by its component and that component's build.
    engine::Handle<engine::skeleton2d::SkeletonComponent> subscribedTo_;
    int subscribedBuild_ = -1;
    int eventListener_ = 0, doneListener_ = 0;
    bool listed_ = false;
    engine::TextureId repackTexture_ = engine::kNoTexture;
};

}  // namespace Brasswick
