/*
 * Runs posted tasks one at a time on a single thread, picked by due time and then by posting
 * order. One mutex guards the task list, the clock and the flags, and is released while a task
 * runs so that the task can post more. The main thread can move the clock itself and wait until
 * nothing due is left.
 */
#include "service_worker.h"

#include <algorithm>

namespace engine {

// The thread may enter Run at once, so thread_ has to stay the last member, after all that Run
// uses.
ServiceWorker::ServiceWorker() : thread_([this] { Run(); }) {}

ServiceWorker::~ServiceWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Waits for a task already running, so the worker must not be destroyed from one of its own
    // tasks.
    thread_.join();
}

double ServiceWorker::NowLocked() const {
    if (onGameTime_) return gameNow_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

bool ServiceWorker::AnyDueLocked() const {
    const double now = NowLocked();
    return std::any_of(tasks_.begin(), tasks_.end(), [now](const Task& t) { return t.due <= now; });
}

void ServiceWorker::Post(double delaySeconds, std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back({NowLocked() + std::max(0.0, delaySeconds), nextOrder_++, std::move(task)});
    }
    wake_.notify_all();
}

void ServiceWorker::FollowGameTime(double now) {
    {
        std::lock_guard lock(mutex_);
        if (!onGameTime_) {
            const double wallNow = NowLocked();
            // Moves the remaining delay to the new clock: due 5 at wall time 3 with now 100
            // becomes 102, and an overdue task becomes due at 100.
            for (Task& t : tasks_) t.due = now + std::max(0.0, t.due - wallNow);
        }
        onGameTime_ = true;
        gameNow_ = now;
    }
    wake_.notify_all();
}

void ServiceWorker::AdvanceGameTime(double now) {
    std::unique_lock lock(mutex_);
    if (!onGameTime_) return;
    // The clock does not step back here. Calling this from a task on game time would wait forever,
    // as running_ stays true.
    gameNow_ = std::max(gameNow_, now);
    if (!running_ && !AnyDueLocked()) return;
    wake_.notify_all();
    // What a due task posts with no delay is due too, and runs before this returns.
    settled_.wait(lock, [this] { return stopping_ || (!running_ && !AnyDueLocked()); });
}

void ServiceWorker::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            settled_.notify_all();
            wake_.wait(lock);
            continue;
        }
        // Earliest due first; equal times in posting order.
        auto next = std::min_element(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next->due > NowLocked()) {
            settled_.notify_all();
            // Wait on a copy: a Post while the lock is released may move the task list.
            const double due = next->due;
            if (onGameTime_) wake_.wait(lock);  // the main thread's next clock step wakes us
            else wake_.wait_until(lock, start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      std::chrono::duration<double>(due)));
            continue;
        }
        std::function<void()> run = std::move(next->run);
        tasks_.erase(next);
        // Set before the lock is released; otherwise an emptied list would look settled while its
        // last task could still post.
        running_ = true;
        lock.unlock();
        if (run) run();
        lock.lock();
        running_ = false;
    }
    settled_.notify_all();
}

}  // namespace engine
