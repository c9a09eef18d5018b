#pragma once
// Fluent handles to pooled tweens. A handle is two integers; once its tween finishes or is killed
// every call on it does nothing and queries read as inactive.
//
//   Tween::Move(go, {1, 2, 3}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
//
// Settings are meant to be given when the tween is made, before its first update. Play controls
// (Pause, Restart, Complete ...) act on top-level tweens; a tween added to a sequence is driven by it.
#include <functional>

#include "engine/core/handle.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"

namespace engine {

namespace tween_detail {
void SetEase(TweenId id, Ease ease);
void SetDelay(TweenId id, float seconds);
void SetLoops(TweenId id, int count, LoopType type);
void SetRelative(TweenId id, bool relative);
void SetUpdate(TweenId id, UpdateType type);
void SetTarget(TweenId id, Handle<Object> target);
void SetAutoKill(TweenId id, bool autoKill);
void OnStart(TweenId id, std::function<void()> callback);
void OnUpdate(TweenId id, std::function<void()> callback);
void OnComplete(TweenId id, std::function<void()> callback);
void OnKill(TweenId id, std::function<void()> callback);
void Play(TweenId id);
void Pause(TweenId id);
void Restart(TweenId id);
void Complete(TweenId id);
void Kill(TweenId id, bool complete);
bool IsActive(TweenId id);
bool IsPlaying(TweenId id);
bool IsComplete(TweenId id);
float Elapsed(TweenId id);
float Duration(TweenId id, bool includeLoops);
}  // namespace tween_detail

template <class Self>
class BasicTween {
public:
    BasicTween() = default;
    explicit BasicTween(TweenId id) : id_(id) {}

    TweenId id() const { return id_; }

    // Settings.
    Self& SetEase(Ease ease) { tween_detail::SetEase(id_, ease); return self(); }
    Self& SetDelay(float seconds) { tween_detail::SetDelay(id_, seconds); return self(); }
    // count: total plays (1 = once), or kInfiniteLoops.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) { tween_detail::SetLoops(id_, count, type); return self(); }
    // The end value is an offset from the value found when the tween starts.
    Self& SetRelative(bool relative = true) { tween_detail::SetRelative(id_, relative); return self(); }
    Self& SetUpdate(UpdateType type) { tween_detail::SetUpdate(id_, type); return self(); }
    // The object the tween belongs to: when it dies the tween stops quietly; KillTweensOf finds it.
    Self& SetTarget(Handle<Object> target) { tween_detail::SetTarget(id_, target); return self(); }
    // With false, a finished tween stays (complete, inert) until killed, so it can be restarted.
    Self& SetAutoKill(bool autoKill) { tween_detail::SetAutoKill(id_, autoKill); return self(); }

    // Callbacks. OnStart: the first update after the delay. OnComplete: after the final value is
    // applied. OnKill: when it is removed (finished or killed), unless its target died.
    Self& OnStart(std::function<void()> f) { tween_detail::OnStart(id_, std::move(f)); return self(); }
    Self& OnUpdate(std::function<void()> f) { tween_detail::OnUpdate(id_, std::move(f)); return self(); }
    Self& OnComplete(std::function<void()> f) { tween_detail::OnComplete(id_, std::move(f)); return self(); }
    Self& OnKill(std::function<void()> f) { tween_detail::OnKill(id_, std::move(f)); return self(); }

    // Controls.
    void Play() const { tween_detail::Play(id_); }
    void Pause() const { tween_detail::Pause(id_); }
    // Back to the start values and the start of the delay, playing.
    void Restart() const { tween_detail::Restart(id_); }
    // Jumps to the end (the end of the current loop when looping forever), runs OnComplete, ends.
    void Complete() const { tween_detail::Complete(id_); }
    void Kill(bool complete = false) const { tween_detail::Kill(id_, complete); }

    // Queries.
    bool IsActive() const { return tween_detail::IsActive(id_); }
    bool IsPlaying() const { return tween_detail::IsPlaying(id_); }
    bool IsComplete() const { return tween_detail::IsComplete(id_); }
    // Seconds played, delay included.
    float Elapsed() const { return tween_detail::Elapsed(id_); }
    // One loop without the delay, or everything (delay and all loops; one loop when infinite).
    float Duration(bool includeLoops = false) const { return tween_detail::Duration(id_, includeLoops); }

protected:
    Self& self() { return static_cast<Self&>(*this); }
    TweenId id_;
};

class TweenHandle : public BasicTween<TweenHandle> {
public:
    using BasicTween::BasicTween;
};

}  // namespace engine
