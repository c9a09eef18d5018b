#pragma once
// Controls over many tweens at once, by target or all together.
#include "engine/core/handle.h"

namespace engine::Tween {

// Kills the top-level tweens and sequences whose target is `target`; with complete, each jumps to
// its end and runs OnComplete first. Returns how many were killed.
int KillTweensOf(Handle<Object> target, bool complete = false);
// Whether a top-level tween or sequence of this target is alive (playing or paused).
bool IsTweening(Handle<Object> target);
int PauseTweensOf(Handle<Object> target);
int PlayTweensOf(Handle<Object> target);
int KillAll(bool complete = false);
// Top-level tweens and sequences alive.
int ActiveCount();

}  // namespace engine::Tween
