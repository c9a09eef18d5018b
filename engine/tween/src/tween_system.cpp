/*
 * Advances the top-level tweens once per Update and keeps the pointer to the current system.
 * Update clears slots retired earlier, steps the tweens that can run by their chosen clock, then
 * drops stale ids from the list and clears what the loop retired.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "timeline.h"
#include "tween_state.h"

namespace engine {
namespace {
TweenSystem* gCurrent = nullptr;
}

using namespace tween_detail;

TweenSystem::TweenSystem() : state_(std::make_unique<State>()) {}

TweenSystem::~TweenSystem() {
    // Another system may have become current since, and its pointer must survive this one.
    if (gCurrent == this) gCurrent = nullptr;
}

TweenSystem* TweenSystem::Current() { return gCurrent; }

size_t TweenSystem::poolCapacity() const { return state_->capacity(); }

void TweenSystem::Update() {
    State& s = *state_;
    ReleaseRetired(s);
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();

    // Tweens made by callbacks during this loop land past `count` and start next frame.
    const size_t count = s.running.size();
    for (size_t i = 0; i < count; ++i) {
        const TweenId id = s.running[i];
        TweenRecord* r = Find(s, id);
        if (!r || r->parent != kNoParent || r->paused || r->completed) continue;
        if (!TargetAlive(*r)) {
            // The tween ends where it stands, with no last step towards its end value.
            Retire(s, id.index);
            continue;
        }
        const float dt = r->updateType == UpdateType::Scaled ? scaled : unscaled;
        if (!GotoTime(s, id.index, r->elapsed + dt, true)) continue;
        if (r->completed && r->autoKill) KillRecord(s, id.index, true);
    }

    std::erase_if(s.running, [&s](TweenId id) {
        const TweenRecord* r = Find(s, id);
        // A tween given a parent after it was listed leaves the list here.
        return !r || r->parent != kNoParent;
    });
    ReleaseRetired(s);
}

TweenSystem* InstallTweens(Engine& engine, int order) {
    // A repeated call ignores `order` but still makes the existing system current.
    if (TweenSystem* existing = engine.FindSystem<TweenSystem>()) {
        gCurrent = existing;
        return existing;
    }
    gCurrent = engine.EmplaceSystem<TweenSystem>(order);
    return gCurrent;
}

}  // namespace engine
