/*
 * Forwards each static call to one GameLoopState held by the running engine, so nothing here is a
 * plain global. Timer managers list themselves through AddTimer, StepTimers walks that list, and
 * RemoveTimer or Clear may be called from inside the walk. The counter steppingTimers links the
 * three: while it is above zero, entries are nulled in place, and the list is compacted when the
 * outermost walk ends.
 */
#include "core/manager_game.h"

#include <algorithm>

#include "core/game_loop_state.h"
#include "core/manager_event.h"
#include "core/manager_timer.h"
#include "engine/core/engine.h"

namespace Brasswick {

namespace {
GameLoopState& State() { return engine::EngineLocal<GameLoopState>(); }
}  // namespace

float& ManagerGame::TIME_SCALE() { return State().TIME_SCALE; }

// The caller gets its own share of the queue, so the queue object outlives the engine state for as
// long as a worker holds it.
std::shared_ptr<MainThreadQueue> ManagerGame::MainThread() { return State().mainThread; }
void ManagerGame::QueueAction(std::function<void()> action) { State().mainThread->QueueAction(std::move(action)); }
void ManagerGame::QueueEvent(MyEvent e) { State().mainThread->QueueEvent(std::move(e)); }
size_t ManagerGame::PendingActions() { return State().mainThread->PendingActions(); }
size_t ManagerGame::PendingEvents() { return State().mainThread->PendingEvents(); }
void ManagerGame::DrainActions() { State().mainThread->DrainActions(); }
void ManagerGame::DrainEvents() { State().mainThread->DrainEvents(); }

void ManagerGame::AddTimer(ManagerTimer* timer) {
    if (!timer) return;
    auto& t = State().listTimer;
    // ManagerTimer::Get calls this on each lookup; a second entry would advance the same timers by
    // dt twice in a frame.
    if (std::find(t.begin(), t.end(), timer) == t.end()) t.push_back(timer);
}

void ManagerGame::RemoveTimer(ManagerTimer* timer) {
    // Managers may go after their game (or before anything was listed): nothing to remove then.
    GameLoopState* s = engine::EngineLocalIfMade<GameLoopState>();
    if (!s) return;
    for (auto& entry : s->listTimer)
        if (entry == timer) entry = nullptr;
    // Erasing during a walk would shift later managers under StepTimers' index and skip one, so
    // only nulls are left until then.
    if (s->steppingTimers == 0) std::erase(s->listTimer, nullptr);
}

bool ManagerGame::HasTimer(const ManagerTimer* timer) {
    const auto& t = State().listTimer;
    // The null test comes first because a list being walked can hold null entries, which a search
    // for null would match.
    return timer && std::find(t.begin(), t.end(), timer) != t.end();
}

void ManagerGame::StepTimers(double dt) {
    GameLoopState& s = State();
    // A counter rather than a flag: if a callback steps the timers again, the inner walk must not
    // compact the list under the outer one.
    ++s.steppingTimers;
    // By index while below the current length: managers listed during the walk are stepped too.
    for (size_t i = 0; i < s.listTimer.size(); ++i) {
        ManagerTimer* m = s.listTimer[i];
        if (!m) continue;
        if (!m->OwnerAlive()) {
            s.listTimer[i] = nullptr;  // its owner is gone: it must never call back again
            continue;
        }
        m->Step(dt);
    }
    --s.steppingTimers;
    if (s.steppingTimers == 0) std::erase(s.listTimer, nullptr);
}

void ManagerGame::AddSpine(ManagerSpine* spine) {
    auto& s = State().listSpine;
    if (spine && std::find(s.begin(), s.end(), spine) == s.end()) s.push_back(spine);
}
void ManagerGame::RemoveSpine(ManagerSpine* spine) {
    if (GameLoopState* s = engine::EngineLocalIfMade<GameLoopState>()) std::erase(s->listSpine, spine);
}
// This is the live list, so a loop over it must not add or remove a ManagerSpine.
const std::vector<ManagerSpine*>& ManagerGame::ListSpine() { return State().listSpine; }

void ManagerGame::Clear() {
    GameLoopState& s = State();
    s.TIME_SCALE = 1.0f;
    ManagerEvent::ClearEvent();
    s.mainThread->Clear();
    if (s.steppingTimers > 0)
        std::fill(s.listTimer.begin(), s.listTimer.end(), nullptr);
    else
        s.listTimer.clear();
    s.listSpine.clear();
}

}  // namespace Brasswick
