/*
 * Advances the top-level tweens once per frame and records which system the engine has installed.
 * Update moves playing tweens along their own clock through GotoTime, ends finished ones, then
 * prunes the running list. Killed slots are cleared only before and after the loop, so records
 * stay readable while callbacks kill tweens.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "timeline.h"
#include "tween_state.h"

namespace engine {
namespace {
// The running engine's installed tween system.
struct InstalledTweens {
    TweenSystem* system = nullptr;
};
}  // namespace

using namespace tween_detail;

TweenSystem::TweenSystem() : state_(std::make_unique<State>()) {}

TweenSystem::~TweenSystem() {
    // Clears the entry only if it still names this system, so another installed one is kept.
    if (auto* installed = EngineLocalIfMade<InstalledTweens>(); installed && installed->system == this)
        installed->system = nullptr;
}

TweenSystem* TweenSystem::Current() {
    const InstalledTweens* installed = EngineLocalIfMade<InstalledTweens>();
    return installed ? installed->system : nullptr;
}

size_t TweenSystem::poolCapacity() const { return state_->capacity(); }

void TweenSystem::Update() {
    State& s = *state_;
    ReleaseRetired(s);
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();

    // Tweens made by callbacks during this loop land past `count` and start next frame.
    const size_t count = s.running.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, because a callback that makes a tween appends to `running` and may reallocate
        // it.
        const TweenId id = s.running[i];
        TweenRecord* r = Find(s, id);
        if (!r || r->parent != kNoParent || r->paused || r->completed) continue;
        if (!TargetAlive(*r)) {
            Retire(s, id.index);
            continue;
        }
        const float dt = r->updateType == UpdateType::Scaled ? scaled : unscaled;
        // At time scale 0 a scaled tween at 0.25 s goes to 0.25 s again, so OnUpdate still runs.
        if (!GotoTime(s, id.index, r->elapsed + dt, true)) continue;
        if (r->completed && r->autoKill) KillRecord(s, id.index, true);
    }

    std::erase_if(s.running, [&s](TweenId id) {
        const TweenRecord* r = Find(s, id);
        return !r || r->parent != kNoParent;
    });
    ReleaseRetired(s);
}

TweenSystem* InstallTweens(Engine& engine, int order) {
    TweenSystem*& installed = engine.Local<InstalledTweens>().system;
    // An existing system keeps its order; `order` is then ignored.
    if (TweenSystem* existing = engine.FindSystem<TweenSystem>()) {
        installed = existing;
        return existing;
    }
    installed = engine.EmplaceSystem<TweenSystem>(order);
    return installed;
}

}  // namespace engine
