// Routines and delayed calls of the running engine.
#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine_impl.h"

namespace engine {

// Takes the outermost handle and destroys the whole chain of children below it. The links are
// collected first, since a promise cannot be read once its frame is gone. No frame in the chain
// may be executing.
void Engine::Impl::DestroyRoutine(Routine::Handle h) {
    // Innermost child first: a parent's frame does not own the child it waits on.
    std::vector<Routine::Handle> chain;
    for (Routine::Handle x = h; x; x = x.promise().child) chain.push_back(x);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

// Takes over the routine's frame and returns its id, or 0 if nothing was started. A routine that
// ends during its first run still returns a nonzero id.
RoutineId Engine::Impl::StartRoutine(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    if (!owner || !owner->alive() || !owner->gameObject()->activeInHierarchy()) {
        Log::Error("routine not started: its object is inactive or destroyed");
        h.destroy();
        return 0;
    }
    RoutineEntry e{nextRoutineId++, Handle<Component>(owner), owner, h};
    // Listed before it runs, so that it can stop itself; runs at once up to its first wait.
    routines.push_back(e);
    const size_t index = routines.size() - 1;
    const RoutineId id = e.id;
    bool stopped = false;
    const bool more = Resume(e, stopped);
    if (stopped || !more) {
        // If it finished, Resume has already destroyed the frame; only one that was stopped while
        // suspended is left to destroy.
        if (stopped && more) DestroyRoutine(h);
        // Looked up by id because the first run may have appended entries and moved the vector's
        // storage. The entry is only emptied here, as StepRoutines may be walking the list by
        // index.
        for (size_t i = index; i < routines.size(); ++i)
            if (routines[i].id == id) routines[i].handle = nullptr;
    }
    return id;
}

// Returns false once the outermost routine has finished and its frame is destroyed. Sets stopped
// if the routine was stopped while running, which leaves the destruction to the caller. If A waits
// on B and B finishes, the loop unlinks B and resumes A within the same call.
bool Engine::Impl::Resume(RoutineEntry& e, bool& stopped) {
    // Running routines form a linked list on the call stack, because a routine may start another
    // from its body.
    RunningRoutine self{e.handle, false, running};
    running = &self;
    bool more = true;
    // Resume the innermost routine; when it finishes, its parent continues at once.
    for (;;) {
        Routine::Handle parent = nullptr;
        Routine::Handle x = e.handle;
        while (x.promise().child) {
            parent = x;
            x = x.promise().child;
        }
        // Clears the old wait, so a suspension that sets no new one is ready at the next ordinary
        // step.
        x.promise().wait = Routine::WaitKind::None;
        x.resume();
        if (!x.done()) break;
        if (!parent) {
            x.destroy();
            more = false;
            break;
        }
        parent.promise().child = nullptr;  // the parent's awaiter destroys the finished child
        if (self.stopped) break;
    }
    running = self.outer;
    stopped = self.stopped;
    return more;
}

// Counts down as it tests, so it must be called once per step for a waiting routine. The
// end-of-frame pass leaves the counters alone.
static bool Ready(Routine::promise_type& p, float dt, float unscaledDt, bool endOfFrame) {
    using K = Routine::WaitKind;
    switch (p.wait) {
        case K::None: return !endOfFrame;
        case K::EndOfFrame: return endOfFrame;
        // With frames at 2, the first step leaves 1 and waits, and the second reaches 0 and
        // resumes.
        case K::Frames: return !endOfFrame && --p.frames <= 0;
        case K::Seconds:
            if (endOfFrame) return false;
            p.remaining -= dt;
            return p.remaining <= 0;
        case K::Realtime:
            if (endOfFrame) return false;
            p.remaining -= unscaledDt;
            return p.remaining <= 0;
        // An empty condition counts as met.
        case K::Until: return !endOfFrame && (!p.condition || p.condition());
    }
    return false;
}

void Engine::Impl::StepRoutines(bool endOfFrame) {
    // Routines started during this walk are appended and first stepped next frame.
    const size_t n = routines.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = routines[i];
        if (!e.handle) continue;
        if (!e.owner) {
            DestroyRoutine(e.handle);
            e.handle = nullptr;
            continue;
        }
        // Only the innermost routine's wait matters; its parents are suspended until it finishes.
        Routine::Handle inner = e.handle;
        while (inner.promise().child) inner = inner.promise().child;
        if (!Ready(inner.promise(), deltaTime, unscaledDeltaTime, endOfFrame)) continue;
        RoutineEntry copy = e;  // Resume may append to `routines`
        bool stopped = false;
        const bool more = Resume(copy, stopped);
        if (stopped && more) DestroyRoutine(copy.handle);
        // Indexed again instead of using e, which dangles if Resume made the vector grow.
        if (stopped || !more) routines[i].handle = nullptr;
    }
    // Removal waits until the walk is over, so indexes stay valid while routines stop one another.
    std::erase_if(routines, [](const RoutineEntry& e) { return !e.handle; });
}

// Has a side effect: a match is also marked as stopped. Outer entries are searched too, since if A
// starts B and B stops A, A's frame is still on the call stack and cannot be destroyed yet.
bool Engine::Impl::IsRunning(Routine::Handle h) {
    for (RunningRoutine* r = running; r; r = r->outer)
        if (r->handle == h) {
            r->stopped = true;  // destroyed by whoever resumed it, once it has suspended
            return true;
        }
    return false;
}

// Empties the matching entries but leaves them in the list; StepRoutines erases them.
void Engine::Impl::StopRoutinesOf(const Component* owner) {
    for (auto& e : routines)
        if (e.handle && e.ownerRaw == owner) {
            if (!IsRunning(e.handle)) DestroyRoutine(e.handle);
            e.handle = nullptr;
        }
}

void Engine::Impl::StopRoutine(RoutineId id) {
    for (auto& e : routines)
        if (e.handle && e.id == id) {
            if (!IsRunning(e.handle)) DestroyRoutine(e.handle);
            e.handle = nullptr;
        }
}

void Engine::Impl::StepDelayedCalls() {
    // Calls added by an action lie past n and begin counting down on the next step.
    const size_t n = delayed.size();
    for (size_t i = 0; i < n; ++i) {
        if (delayed[i].cancelled) continue;
        if (!delayed[i].owner) {
            delayed[i].cancelled = true;
            continue;
        }
        delayed[i].remaining -= deltaTime;
        if (delayed[i].remaining > 0) continue;
        std::function<void()> action = delayed[i].action;  // the call may add or cancel calls
        // A negative interval means a single call. Otherwise the overshoot carries over: 0.06 late
        // with an interval of 0.5 leaves 0.44 to wait. At most one call is made per step, however
        // late it is.
        if (delayed[i].interval >= 0)
            delayed[i].remaining += std::max(delayed[i].interval, 1e-4);
        else
            delayed[i].cancelled = true;
        if (action) action();
    }
    std::erase_if(delayed, [](const DelayedCall& d) { return d.cancelled; });
}

}  // namespace engine
