/*
 * Owns a skeleton and its animation state, both built from shared skeleton data, and keeps them
 * posed. Building happens on Awake or on the first use of an accessor, and again on an overwriting
 * Initialize or when other data is set. Each Tick advances the state, applies it to the skeleton,
 * updates the world transforms and then calls AfterPose, in that order. Enabled components are
 * also listed per engine as raw pointers.
 */
#include "engine/anim/skeleton2d/skeleton_component.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine::skeleton2d {
namespace {
// The running engine's enabled skeletons.
struct EnabledSkeletons {
    std::vector<SkeletonComponent*> list;
};
std::vector<SkeletonComponent*>& Enabled() { return EngineLocal<EnabledSkeletons>().list; }
void Forget(SkeletonComponent* c) {
    if (auto* made = EngineLocalIfMade<EnabledSkeletons>()) std::erase(made->list, c);
}
}  // namespace

const std::vector<SkeletonComponent*>& SkeletonComponent::enabledComponents() { return Enabled(); }

SkeletonComponent::~SkeletonComponent() { Forget(this); }

void SkeletonComponent::Awake() { Initialize(false); }

void SkeletonComponent::OnEnable() {
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void SkeletonComponent::OnDisable() { Forget(this); }

Skeleton* SkeletonComponent::skeleton() {
    if (!built_) Initialize(false);
    return skeleton_.get();
}

AnimationState* SkeletonComponent::state() {
    if (!built_) Initialize(false);
    return state_.get();
}

const std::shared_ptr<const SkeletonData>& SkeletonComponent::data() {
    if (!built_) Initialize(false);
    return data_;
}

void SkeletonComponent::Initialize(bool overwrite) {
    if (built_ && !overwrite) return;
    // Set before Build so that an accessor called from one of its hooks returns what is there
    // instead of starting another build. It also stays set when loading yields null, so the
    // accessors do not retry.
    built_ = true;
    Build(skeletonData.empty() ? nullptr : LoadSkeletonData(skeletonData));
}

void SkeletonComponent::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    if (built_ && data == data_) return;
    built_ = true;
    // Null data leaves the path as it was, so a later Initialize(true) loads from that path again.
    if (data) skeletonData = data->path;
    Build(std::move(data));
}

void SkeletonComponent::Build(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    ++buildCount_;
    // A listener can get here from inside the old state's Update in Tick, so the old pair is
    // parked rather than destroyed under it. Tick releases it after Update returns.
    retiredState_ = std::move(state_);
    retiredSkeleton_ = std::move(skeleton_);
    if (data_) {
        skeleton_ = std::make_unique<Skeleton>(data_);
        state_ = std::make_unique<AnimationState>(data_);
        if (!initialSkin.empty() && !skeleton_->SetSkin(initialSkin))
            Log::Error("skeleton " + data_->path + ": no skin \"" + initialSkin + "\"");
        skeleton_->SetSlotsToSetupPose();
        // The animations in `then` are queued only when the first one was set; with an empty or
        // refused name they are left out.
        if (!animationName.empty() && state_->SetAnimation(0, animationName, loop))
            for (const QueuedAnimation& q : then) state_->AddAnimation(0, q.name, q.loop, q.delay);
        // Poses at once, so AfterPose below sees a finished pose before the first Tick.
        state_->Apply(*skeleton_);
        skeleton_->UpdateWorldTransform();
    }
    AfterRebuild();
    if (skeleton_) AfterPose();
}

void SkeletonComponent::Tick(float deltaSeconds) {
    if (!skeleton_ || !state_) return;
    state_->Update(deltaSeconds * timeScale);
    // A listener may have replaced the skeleton while events were reported; the old one is done now.
    retiredState_.reset();
    retiredSkeleton_.reset();
    // Checked again because a listener may have set null data, which leaves both pointers empty.
    if (!skeleton_ || !state_) return;
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    AfterPose();
}

void SkeletonComponent::ApplyNow() {
    // Calls skeleton() rather than reading the member, so a first use builds. No time passes here;
    // the current state is only applied again.
    if (!skeleton() || !state_) return;
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    AfterPose();
}

}  // namespace engine::skeleton2d
