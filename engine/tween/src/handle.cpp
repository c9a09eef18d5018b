// What the fluent handles do. Every call on a stale id does nothing.
#include "engine/tween/tween_handle.h"

#include <algorithm>

#include "timeline.h"
#include "tween_state.h"

namespace engine::tween_detail {
namespace {

// A child's time is set by its sequence through GotoTime, so the playback controls below act only
// on tweens without a parent.
bool TopLevel(const TweenRecord& r) { return r.parent == kNoParent; }

}  // namespace

void SetEase(TweenId id, Ease ease) {
    if (TweenRecord* r = Find(id)) r->ease = ease;
}
void SetDelay(TweenId id, float seconds) {
    // A delay changed after the tween joined a sequence still counts: the sequence measures its
    // children again when it starts, but can only grow.
    if (TweenRecord* r = Find(id)) r->delay = std::max(0.0f, seconds);
}
void SetLoops(TweenId id, int count, LoopType type) {
    if (TweenRecord* r = Find(id)) {
        // Any negative count loops forever; 0 becomes a single play.
        r->loops = count < 0 ? kInfiniteLoops : std::max(1, count);
        r->loopType = type;
    }
}
void SetRelative(TweenId id, bool relative) {
    // Ignored after the start, because CaptureStart has by then turned a relative end into an
    // absolute one.
    if (TweenRecord* r = Find(id); r && !r->started) r->relative = relative;
}
void SetUpdate(TweenId id, UpdateType type) {
    if (TweenRecord* r = Find(id)) r->updateType = type;
}
void SetTarget(TweenId id, Handle<Object> target) {
    if (TweenRecord* r = Find(id)) r->target = target.id();
}
void SetAutoKill(TweenId id, bool autoKill) {
    if (TweenRecord* r = Find(id)) r->autoKill = autoKill;
}
void OnStart(TweenId id, std::function<void()> callback) {
    if (TweenRecord* r = Find(id)) r->onStart = std::move(callback);
}
void OnUpdate(TweenId id, std::function<void()> callback) {
    if (TweenRecord* r = Find(id)) r->onUpdate = std::move(callback);
}
void OnComplete(TweenId id, std::function<void()> callback) {
    if (TweenRecord* r = Find(id)) r->onComplete = std::move(callback);
}
void OnKill(TweenId id, std::function<void()> callback) {
    if (TweenRecord* r = Find(id)) r->onKill = std::move(callback);
}

void Play(TweenId id) {
    if (TweenRecord* r = Find(id); r && TopLevel(*r)) r->paused = false;
}
void Pause(TweenId id) {
    if (TweenRecord* r = Find(id); r && TopLevel(*r)) r->paused = true;
}

// Rewinds without callbacks and plays again. `started` stays set, so the captured start values are
// kept and OnStart does not run a second time.
void Restart(TweenId id) {
    TweenSystem::State* s = CurrentState();
    TweenRecord* r = s ? Find(*s, id) : nullptr;
    if (!r || !TopLevel(*r)) return;
    if (r->started && !GotoTime(*s, id.index, 0.0f, false)) return;
    // Below zero, so that callbacks placed at 0 lie ahead of the cursor and run again.
    if (r->isSequence) r->cursor = -1.0f;
    r->elapsed = 0.0f;
    r->loop = 0;
    r->completed = false;
    r->paused = false;
}

void Complete(TweenId id) {
    TweenSystem::State* s = CurrentState();
    TweenRecord* r = s ? Find(*s, id) : nullptr;
    if (r && TopLevel(*r)) CompleteNow(*s, id.index);
}

// Completing first runs OnComplete and may already retire the record, so the id is looked up again
// before each later use. A child is killed where it stands, without completing.
void Kill(TweenId id, bool complete) {
    TweenSystem::State* s = CurrentState();
    TweenRecord* r = s ? Find(*s, id) : nullptr;
    if (!r) return;
    if (complete && TopLevel(*r)) {
        const bool autoKill = r->autoKill;
        // Forced on so that CompleteNow ends the tween even if it was told to stay.
        r->autoKill = true;
        CompleteNow(*s, id.index);
        // Still found only if a callback switched auto-kill off meanwhile; the kill below then
        // ends it.
        if (TweenRecord* still = Find(*s, id)) still->autoKill = autoKill;
    }
    if (Find(*s, id)) KillRecord(*s, id.index, true);
}

bool IsActive(TweenId id) { return Find(id) != nullptr; }
// Reads just the two flags, so a tween waiting out its delay counts as playing.
bool IsPlaying(TweenId id) {
    const TweenRecord* r = Find(id);
    return r && !r->paused && !r->completed;
}
bool IsComplete(TweenId id) {
    const TweenRecord* r = Find(id);
    return r && r->completed;
}
// Includes the delay, as GotoTime stores the time before subtracting it.
float Elapsed(TweenId id) {
    const TweenRecord* r = Find(id);
    return r ? r->elapsed : 0.0f;
}
// With delay 1, duration 2 and 3 loops this gives 7 including loops, otherwise 2. Endless loops
// count as one.
float Duration(TweenId id, bool includeLoops) {
    const TweenRecord* r = Find(id);
    if (!r) return 0.0f;
    return includeLoops ? FullDuration(*r) : r->duration;
}

}  // namespace engine::tween_detail
