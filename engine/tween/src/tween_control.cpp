/*
 * Bulk control of running tweens, picked by target or taken all together. The public functions
 * pass a small action to one shared walk over the running list, which skips stale ids and tweens
 * that have a parent, so a sequence is handled and counted as one. Without a current system the
 * walk returns 0.
 */
#include "engine/tween/tween_control.h"

#include "timeline.h"
#include "tween_state.h"

namespace engine::Tween {
namespace {

using namespace tween_detail;

// Calls `action` on each live top-level tween of `target` (every one when target is null), going by
// index because the action may start or end tweens.
template <class F>
int ForEachTopLevel(ObjectId target, bool any, F&& action) {
    TweenSystem::State* s = CurrentState();
    if (!s) return 0;
    int count = 0;
    // Fixed before the walk, so tweens appended by an action are not visited.
    const size_t n = s->running.size();
    for (size_t i = 0; i < n; ++i) {
        const TweenId id = s->running[i];
        // Looked up afresh for each id, since an earlier action may have ended this tween.
        TweenRecord* r = Find(*s, id);
        if (!r || r->parent != kNoParent) continue;
        if (!any && (!r->target || !(r->target == target))) continue;
        action(id, *r);
        ++count;
    }
    return count;
}

}  // namespace

int KillTweensOf(Handle<Object> target, bool complete) {
    if (!target.id()) return 0;
    return ForEachTopLevel(target.id(), false, [complete](TweenId id, TweenRecord&) {
        tween_detail::Kill(id, complete);
    });
}

bool IsTweening(Handle<Object> target) {
    if (!target.id()) return false;
    bool found = false;
    ForEachTopLevel(target.id(), false, [&found](TweenId, TweenRecord& r) {
        // A finished tween stays live when autoKill is off, so a match alone is not enough.
        if (!r.completed) found = true;
    });
    return found;
}

int PauseTweensOf(Handle<Object> target) {
    if (!target.id()) return 0;
    return ForEachTopLevel(target.id(), false, [](TweenId, TweenRecord& r) { r.paused = true; });
}

int PlayTweensOf(Handle<Object> target) {
    if (!target.id()) return 0;
    return ForEachTopLevel(target.id(), false, [](TweenId, TweenRecord& r) { r.paused = false; });
}

int KillAll(bool complete) {
    return ForEachTopLevel({}, true, [complete](TweenId id, TweenRecord&) {
        tween_detail::Kill(id, complete);
    });
}

// Paused and completed tweens count too while their ids are live.
int ActiveCount() {
    return ForEachTopLevel({}, true, [](TweenId, TweenRecord&) {});
}

}  // namespace engine::Tween
