#pragma once
// The common start of every value tween: a slot with a duration.
#include "tween_state.h"

namespace engine::tween_detail {

// Null when no engine runs (the handle made from it is inert).
TweenRecord* MakeValueTween(TweenId& id, Channel channel, float duration);

}  // namespace engine::tween_detail
