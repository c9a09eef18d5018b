#pragma once
// Work and events waiting for the main thread. Any thread appends; the main thread drains. A
// worker reaches the queue through a shared_ptr it was handed on the main thread (a worker has no
// running engine to look it up in), so the queue outlives the game until the last worker lets go.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "core/my_event.h"

namespace Brasswick {

class MainThreadQueue {
public:
    // Any thread.
    void QueueAction(std::function<void()> action);
    void QueueEvent(MyEvent e);
    size_t PendingActions() const;
    size_t PendingEvents() const;

    // Main thread: each entry is taken off its queue before it runs, so what it queues runs in
    // this same drain, and clearing the queue from it is safe.
    void DrainActions();
    void DrainEvents();
    void Clear();

private:
    mutable std::mutex actionLock_;
    std::deque<std::function<void()>> actions_;
    mutable std::mutex eventLock_;
    std::deque<MyEvent> events_;
};

}  // namespace Brasswick
