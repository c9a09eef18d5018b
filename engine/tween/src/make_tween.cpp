/*
 * Takes a slot from the pool and stores channel and duration, with negative durations becoming 0;
 * `id` stays untouched on failure.
 */
#include "make_tween.h"

#include <algorithm>

namespace engine::tween_detail {

TweenRecord* MakeValueTween(TweenId& id, Channel channel, float duration) {
    TweenSystem::State* s = StateForNewTween();
    if (!s) return nullptr;
    id = Acquire(*s, false);
    TweenRecord& r = s->at(id.index);
    r.channel = channel;
    r.duration = std::max(0.0f, duration);
    return &r;
}

}  // namespace engine::tween_detail
