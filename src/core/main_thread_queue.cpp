/*
 * Two independent first-in, first-out queues, one of callbacks and one of events, each behind its
 * own mutex. Producers append under the lock; a drain takes one entry, releases the lock, runs the
 * entry and repeats until the queue is empty. Exceptions are caught around each entry, so a
 * failing one does not cost those behind it.
 */
#include "core/main_thread_queue.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "core/ez.h"
#include "core/manager_event.h"

namespace Brasswick {

namespace {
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

void MainThreadQueue::QueueAction(std::function<void()> action) {
    std::lock_guard lock(actionLock_);
    actions_.push_back(std::move(action));
}

void MainThreadQueue::QueueEvent(MyEvent e) {
    std::lock_guard lock(eventLock_);
    events_.push_back(std::move(e));
}

size_t MainThreadQueue::PendingActions() const {
    std::lock_guard lock(actionLock_);
    return actions_.size();
}

size_t MainThreadQueue::PendingEvents() const {
    std::lock_guard lock(eventLock_);
    return events_.size();
}

void MainThreadQueue::DrainActions() {
    for (;;) {
        std::function<void()> action;
        {
            // This lock must end before the action runs: std::mutex is not recursive, so an action
            // that calls QueueAction or Clear would otherwise lock it twice on the same thread.
            std::lock_guard lock(actionLock_);
            if (actions_.empty()) return;
            action = std::move(actions_.front());
            actions_.pop_front();
        }
        // Calling an empty std::function would throw std::bad_function_call, so an empty entry is
        // dropped.
        if (action) RunGuarded(action);
    }
}

void MainThreadQueue::DrainEvents() {
    for (;;) {
        EventCMD cmd;
        EventPayload args;
        {
            std::lock_guard lock(eventLock_);
            if (events_.empty()) return;
            cmd = events_.front().CMD;
            args = std::move(events_.front().args);
            events_.pop_front();
        }
        // The command is known only at run time, so this picks the overload that checks the
        // payload before raising it.
        RunGuarded([&] { ManagerEvent::RaiseEvent(cmd, args); });
    }
}

void MainThreadQueue::Clear() {
    {
        std::lock_guard lock(actionLock_);
        actions_.clear();
    }
    std::lock_guard lock(eventLock_);
    events_.clear();
}

}  // namespace Brasswick
