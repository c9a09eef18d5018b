/*
 * Drives whichever skeleton component sits on the same object, through calls that nearly all pass
 * Status() first. Status() finds the component, notices when its state was rebuilt and renews the
 * listeners, so pointers from Ske() or Anim() should be fetched again rather than stored. PlayAnim
 * either starts an animation or records the request in animData for OnEnable. Events travel back
 * from the animation state through RaiseAnimEvent and RaiseDoneEvent to one callback per track,
 * and those callbacks last only until the next PlayAnim on the track, a Clear or a skin change.
 */
#include "core/manager_spine.h"

#include "core/ez.h"
#include "core/manager_game.h"
#include "engine/anim/skeleton2d/skeleton_animation.h"
#include "engine/anim/skeleton2d/skeleton_graphic.h"
#include "engine/core/game_object.h"

namespace Brasswick {
using namespace engine::skeleton2d;

void ManagerSpine::OnEnable() {
    if (!listed_) {
        listed_ = true;
        ManagerGame::AddSpine(this);
    }
    if (animData) {
        // A copy is needed because PlayAnim resets animData first, which would destroy the name it
        // was passed by reference.
        const AnimData request = *animData;
        PlayAnim(request.name, request.loop, request.playAgain, request.track, request.atTime);
    }
}

void ManagerSpine::OnDestroy() {
    Unsubscribe();
    if (listed_) ManagerGame::RemoveSpine(this);
    listed_ = false;
}

// Returns above zero only when the component has a state and the listeners are attached to it,
// which is why callers use Anim() unchecked after that test. A result of -1 is remembered and ends
// the search, while 0 makes the next call look again.
int ManagerSpine::Status() {
    // The component went away, or rebuilt its state: look again.
    if (status > 0) {
        SkeletonComponent* c = found_.Get();
        if (!c || !c->state()) status = 0;
        else if (subscribedTo_.Get() != c || subscribedBuild_ != c->buildCount()) Subscribe();
    }
    if (status != 0) return status;
    SkeletonComponent* c = gameObject()->GetComponent<SkeletonAnimation>();
    int found = c ? 1 : 0;
    if (!c && (c = gameObject()->GetComponent<SkeletonGraphic>())) found = 2;
    if (!c) {
        status = -1;
        return status;
    }
    // Stored even when there is no state yet, so ChangeSkeletonData can reach a component that
    // still lacks data.
    found_ = c;
    if (!c->state()) {
        status = 0;  // no skeleton data yet; looked up again next time
        return status;
    }
    status = found;
    Subscribe();
    return status;
}

void ManagerSpine::Subscribe() {
    SkeletonComponent* c = found_.Get();
    if (!c || !c->state()) return;
    if (subscribedTo_.Get() == c && subscribedBuild_ == c->buildCount()) return;  // never twice
    Unsubscribe();
    // The listeners capture a handle, not this, because the animation state may still call them
    // after this component is destroyed.
    engine::Handle<ManagerSpine> self(this);
    eventListener_ = c->state()->AddEventListener([self](TrackEntry& entry, const Event& e) {
        if (ManagerSpine* s = self.Get()) s->RaiseAnimEvent(entry, e);
    });
    doneListener_ = c->state()->AddCompleteListener([self](TrackEntry& entry) {
        if (ManagerSpine* s = self.Get()) s->RaiseDoneEvent(entry);
    });
    subscribedTo_ = c;
    subscribedBuild_ = c->buildCount();
}

void ManagerSpine::Unsubscribe() {
    SkeletonComponent* c = subscribedTo_.Get();
    // Listener ids belong to one build of the state. After a rebuild they mean nothing to the new
    // state, so they are only forgotten.
    if (c && subscribedBuild_ == c->buildCount() && c->state()) {
        c->state()->RemoveListener(eventListener_);
        c->state()->RemoveListener(doneListener_);
    }
    subscribedTo_.Reset();
    subscribedBuild_ = -1;
    eventListener_ = doneListener_ = 0;
}

SkeletonComponent* ManagerSpine::skeletonComponent() { return Status() > 0 ? found_.Get() : nullptr; }
SkeletonAnimation* ManagerSpine::skeAnim() { return Status() == 1 ? static_cast<SkeletonAnimation*>(found_.Get()) : nullptr; }
SkeletonGraphic* ManagerSpine::skeGraph() {
    return Status() == 2 ? static_cast<SkeletonGraphic*>(found_.Get()) : nullptr;
}
Skeleton* ManagerSpine::Ske() {
    SkeletonComponent* c = skeletonComponent();
    return c ? c->skeleton() : nullptr;
}
AnimationState* ManagerSpine::Anim() {
    SkeletonComponent* c = skeletonComponent();
    return c ? c->state() : nullptr;
}

void ManagerSpine::ApplyTimeScale() {
    // The two factors multiply: a factor of 2 with a current scale of 0.5 plays at 1.
    if (SkeletonComponent* c = skeletonComponent()) c->timeScale = factorTimeScale * currentTimeScale;
}

void ManagerSpine::SetTimeScale(float value) {
    // StandAlone replaces only the outside value. With a factor of 1.5, SetTimeScale(0) still
    // leaves such a skeleton running at 1.5.
    currentTimeScale = StandAlone ? 1.0f : value;
    ApplyTimeScale();
}

void ManagerSpine::SetTimeScaleFactor(float value) {
    factorTimeScale = value;
    ApplyTimeScale();
}

void ManagerSpine::DropCallbacks(int track) {
    if (track < 0 || track >= kTracks) return;
    eventCallback[static_cast<size_t>(track)] = nullptr;
    doneCallback[static_cast<size_t>(track)] = nullptr;
}

// Callbacks of the track are dropped on each call, even when the same animation simply carries on,
// so SetDoneEvent and SetAnimEvent belong after PlayAnim.
void ManagerSpine::PlayAnim(const std::string& animName, bool loop, bool playAgain, int track, float atTime) {
    animData.reset();
    DropCallbacks(track);
    if (gameObject()->activeInHierarchy() && Status() > 0) {
        // On this path loop and atTime are ignored; the current entry keeps its own.
        if (!playAgain && AnimName(track) == animName) {
            // Already playing: carries on undisturbed.
        } else if (CheckAnim(animName)) {
            if (TrackEntry* entry = Anim()->SetAnimation(track, animName, loop)) {
                if (atTime > 0) entry->SetTrackTime(atTime);
                // A scale set before the skeleton was found was only stored, so it is applied
                // here.
                ApplyTimeScale();
                gameObject()->SetLayer(0);
            }
        } else {
            Ez::LogError("ManagerSpine " + gameObject()->name() + ": no animation \"" + animName + "\"");
        }
    } else {
        animData.emplace(animName, loop, playAgain, track, atTime);
    }
    // Enabling an inactive object plays the recorded request (OnEnable).
    gameObject()->SetActive(true);
}

// A track from 0 to 4 loses its callbacks and its animation, a higher one just its animation since
// it has no callback slot, and a negative value empties all five.
void ManagerSpine::Clear(int t) {
    if (Status() <= 0) return;
    AnimationState* state = Anim();
    if (t >= 0 && t < kTracks) {
        DropCallbacks(t);
        state->SetEmptyAnimation(t, 0);
    } else if (t >= kTracks) {
        state->SetEmptyAnimation(t, 0);
    } else {
        for (int i = 0; i < kTracks; ++i) {
            DropCallbacks(i);
            state->SetEmptyAnimation(i, 0);
        }
    }
}

void ManagerSpine::SetTime(int track, float time) {
    if (Status() <= 0) return;
    if (TrackEntry* entry = Anim()->GetCurrent(track)) entry->SetTrackTime(time);
}

void ManagerSpine::SetDoneEvent(std::function<void()> act, int track) {
    if (track >= 0 && track < kTracks) doneCallback[static_cast<size_t>(track)] = std::move(act);
}

void ManagerSpine::SetAnimEvent(std::function<void(const std::string&)> act, int track) {
    if (track >= 0 && track < kTracks) eventCallback[static_cast<size_t>(track)] = std::move(act);
}

std::string ManagerSpine::AnimName(int track) {
    if (Status() <= 0) {
        Ez::LogError("ManagerSpine " + gameObject()->name() + ": no skeleton to ask for track " + std::to_string(track));
        return "";
    }
    if (track < 0) {
        Ez::LogError("ManagerSpine " + gameObject()->name() + ": no track " + std::to_string(track));
        return "";
    }
    TrackEntry* entry = Anim()->GetCurrent(track);
    return entry ? entry->animationName() : "";
}

bool ManagerSpine::CheckAnim(const std::string& animName) {
    SkeletonComponent* c = skeletonComponent();
    return c && c->data() && c->data()->FindAnimation(animName) != nullptr;
}

// Returns -1 without a skeleton but 0 when the track is empty; GetTimeOfEvent answers -1 in both
// cases.
int ManagerSpine::GetNumOfEvent(const std::string& name, int track) {
    if (Status() <= 0) return -1;
    TrackEntry* entry = Anim()->GetCurrent(track);
    if (!entry || !entry->animation) return 0;
    return entry->animation->CountEvents(Anim()->data()->events, name);
}

float ManagerSpine::GetTimeOfEvent(const std::string& name, int track) {
    if (Status() <= 0) return -1;
    TrackEntry* entry = Anim()->GetCurrent(track);
    if (!entry || !entry->animation) return -1;
    return entry->animation->FirstEventTime(Anim()->data()->events, name);
}

float ManagerSpine::GetTimeOfAnim(const std::string& name) {
    if (Status() <= 0) return -1;
    const Animation* a = Anim()->data()->FindAnimation(name);
    return a ? a->duration : -1;
}

void ManagerSpine::SetSkin(const std::string& name) {
    if (Status() <= 0) return;
    if (auto skin = Anim()->data()->FindSkin(name)) SetSkin(std::move(skin));
    else Ez::LogError("ManagerSpine " + gameObject()->name() + ": no skin \"" + name + "\"");
}

// Callbacks of all five tracks are dropped, so a caller that still needs them must set them again
// afterwards.
void ManagerSpine::SetSkin(std::shared_ptr<const Skin> skin) {
    if (!skin || Status() <= 0) return;
    for (int i = 0; i < kTracks; ++i) DropCallbacks(i);
    Skeleton* s = Ske();
    s->SetSkin(std::move(skin));
    // The slots still hold attachments from the previous skin; the setup pose makes them resolve
    // against the new one, and ApplyNow then updates the pose without waiting for a frame.
    s->SetSlotsToSetupPose();
    skeletonComponent()->ApplyNow();
}

void ManagerSpine::ChangeSkeletonData(std::shared_ptr<const SkeletonData> asset) {
    if (!asset) return;
    Status();
    // found_ is read directly because skeletonComponent() gives null for a component that has no
    // state yet.
    SkeletonComponent* c = found_.Get();
    if (!c) return;
    // The data already in use: rebuilding or looking up again would only subscribe twice.
    if (c->data() == asset) return;
    // This has to precede SetSkeletonData: once the build changes, Unsubscribe no longer removes
    // anything. Status 0 then makes the next call subscribe to the new state.
    Unsubscribe();
    c->SetSkeletonData(std::move(asset));
    status = 0;
}

void ManagerSpine::SetAttachment(const std::string& slot, const std::string& name) {
    if (Skeleton* s = Ske()) s->SetAttachment(slot, name);
}

void ManagerSpine::Fade(float value) {
    if (Skeleton* s = Ske())
        for (Slot& slot : s->slots()) slot.color.a = value;
}

void ManagerSpine::RaiseAnimEvent(TrackEntry& trackEntry, const Event& e) {
    const int track = trackEntry.track;
    if (track < 0 || track >= kTracks) return;
    // Copied: the callback may replace itself.
    if (auto act = eventCallback[static_cast<size_t>(track)]) act(e.name());
}

void ManagerSpine::RaiseDoneEvent(TrackEntry& trackEntry) {
    const int track = trackEntry.track;
    if (track < 0 || track >= kTracks) return;
    AnimationState* state = Anim();
    TrackEntry* current = state ? state->GetCurrent(track) : nullptr;
    // If "walk" completes while "run" is current on the track, the callback set for "run" stays
    // silent.
    if (!current || current->animation != trackEntry.animation) return;  // a replaced animation
    if (auto act = doneCallback[static_cast<size_t>(track)]) act();
}

}  // namespace Brasswick
