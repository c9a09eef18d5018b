/*
 * Keeps deferred work and per-frame lists in one shared set of queues. Actions and events may be
 * added from other threads, so each queue has its own mutex; the timer and spine lists have none
 * and must stay on one thread. A drain takes an item off under the lock and runs it unlocked, with
 * exceptions logged. Timer managers list themselves through AddTimer, and StepTimers walks that
 * list while callbacks may change it.
 */
#include "core/manager_game.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <mutex>
#include <string>

#include "core/core_game.h"
#include "core/ez.h"
#include "core/manager_event.h"
#include "core/manager_timer.h"

namespace Brasswick {

float ManagerGame::TIME_SCALE = 1.0f;

namespace {
struct Queues {
    std::mutex actionLock;
    std::deque<std::function<void()>> actions;
    std::mutex eventLock;
    std::deque<MyEvent> events;
    std::vector<ManagerTimer*> timers;  // null entries are removed after a step
    // A depth rather than a flag: a step started inside another must not compact the list while
    // the outer walk still indexes it.
    int steppingTimers = 0;
    std::vector<ManagerSpine*> spines;
};
Queues& queues() {
    static Queues q;
    return q;
}

// An item that throws is logged and dropped, since it has already left its queue, and the drain
// goes on with the next one.
template <class F>
void RunGuarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Ez::LogError(std::string("queued work failed: ") + typeid(e).name() + ": " + e.what());
    } catch (...) {
        Ez::LogError("queued work failed with an unknown exception");
    }
}
}  // namespace

void ManagerGame::QueueAction(std::function<void()> action) {
    Queues& q = queues();
    std::lock_guard lock(q.actionLock);
    q.actions.push_back(std::move(action));
}

void ManagerGame::QueueEvent(MyEvent e) {
    Queues& q = queues();
    std::lock_guard lock(q.eventLock);
    q.events.push_back(std::move(e));
}

size_t ManagerGame::PendingActions() {
    std::lock_guard lock(queues().actionLock);
    return queues().actions.size();
}
size_t ManagerGame::PendingEvents() {
    std::lock_guard lock(queues().eventLock);
    return queues().events.size();
}

void ManagerGame::DrainActions() {
    Queues& q = queues();
    for (;;) {
        std::function<void()> action;
        {
            // The lock ends with this block, before the action runs: std::mutex is not recursive,
            // so an action calling QueueAction would otherwise lock it twice.
            std::lock_guard lock(q.actionLock);
            if (q.actions.empty()) return;
            action = std::move(q.actions.front());
            q.actions.pop_front();
        }
        // Calling an empty std::function would throw, so an empty action is skipped without a log
        // entry.
        if (action) RunGuarded(action);
    }
}

void ManagerGame::DrainEvents() {
    Queues& q = queues();
    for (;;) {
        EventCMD cmd;
        EventPayload args;
        {
            std::lock_guard lock(q.eventLock);
            if (q.events.empty()) return;
            cmd = q.events.front().CMD;
            args = std::move(q.events.front().args);
            q.events.pop_front();
        }
        RunGuarded([&] { ManagerEvent::RaiseEvent(cmd, args); });
    }
}

// ManagerTimer::Get calls this on every lookup, so a repeat must change nothing; a second entry
// would advance the manager twice per frame.
void ManagerGame::AddTimer(ManagerTimer* timer) {
    if (!timer) return;
    auto& t = queues().timers;
    if (std::find(t.begin(), t.end(), timer) == t.end()) t.push_back(timer);
}

// During a step the entry is only nulled. With A, B, C listed and B stepping at index 1, erasing A
// would move C to index 1 and the walk would skip it.
void ManagerGame::RemoveTimer(ManagerTimer* timer) {
    auto& t = queues().timers;
    for (auto& entry : t)
        if (entry == timer) entry = nullptr;
    if (queues().steppingTimers == 0) std::erase(t, nullptr);
}

bool ManagerGame::HasTimer(const ManagerTimer* timer) {
    // The null test matters because the list itself can hold nulls during a step.
    const auto& t = queues().timers;
    return timer && std::find(t.begin(), t.end(), timer) != t.end();
}

void ManagerGame::StepTimers(double dt) {
    Queues& q = queues();
    ++q.steppingTimers;
    // By index while below the current length: managers listed during the walk are stepped too.
    for (size_t i = 0; i < q.timers.size(); ++i) {
        ManagerTimer* m = q.timers[i];
        if (!m) continue;
        if (!m->OwnerAlive()) {
            q.timers[i] = nullptr;  // its owner is gone: it must never call back again
            continue;
        }
        m->Step(dt);
    }
    --q.steppingTimers;
    if (q.steppingTimers == 0) std::erase(q.timers, nullptr);
}

void ManagerGame::AddSpine(ManagerSpine* spine) {
    auto& s = queues().spines;
    if (spine && std::find(s.begin(), s.end(), spine) == s.end()) s.push_back(spine);
}
void ManagerGame::RemoveSpine(ManagerSpine* spine) { std::erase(queues().spines, spine); }
const std::vector<ManagerSpine*>& ManagerGame::ListSpine() { return queues().spines; }

void ManagerGame::Clear() {
    Queues& q = queues();
    TIME_SCALE = 1.0f;
    ManagerEvent::ClearEvent();
    {
        std::lock_guard lock(q.actionLock);
        q.actions.clear();
    }
    {
        std::lock_guard lock(q.eventLock);
        q.events.clear();
    }
    // Nulling keeps the length during a step, so managers listed after the clear land beyond the
    // current index and are still reached by the walk.
    if (q.steppingTimers > 0)
        std::fill(q.timers.begin(), q.timers.end(), nullptr);
    else
        q.timers.clear();
    q.spines.clear();
}

}  // namespace Brasswick
