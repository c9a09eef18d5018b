#pragma once
// Moving a tween or sequence to a point of its timeline, with its callbacks.
#include "tween_state.h"

namespace engine::tween_detail {

bool TargetAlive(const TweenRecord& r);
// Delay, plus every loop (one loop when looping forever).
float FullDuration(const TweenRecord& r);

// Shows the tween at `time` (delay included, clamped at 0), running OnStart, OnUpdate and OnComplete
// when `fire`. False when the tween was killed on the way (by a callback or its target's death).
bool GotoTime(TweenSystem::State& s, uint32_t index, float time, bool fire);

// Ends a tween (and its children); OnKill runs when asked and its target is alive.
void KillRecord(TweenSystem::State& s, uint32_t index, bool runOnKill);
// Jumps to the end, runs OnComplete, and ends it unless it was told to stay.
void CompleteNow(TweenSystem::State& s, uint32_t index);

}  // namespace engine::tween_detail
