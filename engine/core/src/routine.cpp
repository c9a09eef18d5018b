/*
 * Implements how a routine waits on another routine, reports exceptions and owns its coroutine
 * frame. A child that outlasts its first run is linked into its parent's promise, where the
 * scheduler finds it.
 */
#include "engine/core/routine.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return ChildAwaiter{child.Release()};
}

// Returning false lets the parent continue without suspending, because the child finished in its
// first run. Otherwise the parent stays suspended until the scheduler has run the child to its
// end.
bool Routine::promise_type::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    // The child runs at once, up to its first wait, like a routine that was just started.
    handle.resume();
    if (handle.done()) {
        handle.destroy();
        handle = nullptr;
        return false;
    }
    parent.promise().child = handle;
    parent.promise().wait = WaitKind::None;
    return true;
}

// The handle is already null if the child finished in await_suspend, so its frame is destroyed
// once.
void Routine::promise_type::ChildAwaiter::await_resume() noexcept {
    if (handle && handle.done()) handle.destroy();
    handle = nullptr;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

}  // namespace engine
