/*
 * Runs delayed callbacks on one thread. Posting adds to an unsorted list under the mutex and wakes
 * the thread, which picks the earliest task afresh on each pass. Destruction sets the stop flag,
 * wakes the thread and waits for it to end.
 */
#include "service_worker.h"

#include <algorithm>

namespace engine {

ServiceWorker::ServiceWorker() : thread_([this] { Run(); }) {}

ServiceWorker::~ServiceWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // A task already running finishes before join returns, so a task must not destroy its own
    // worker.
    thread_.join();
}

void ServiceWorker::Post(double delaySeconds, std::function<void()> task) {
    const auto delay = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(std::max(0.0, delaySeconds)));
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back({std::chrono::steady_clock::now() + delay, nextOrder_++, std::move(task)});
    }
    // The new task may be due before the one being waited for, so the thread has to choose again.
    wake_.notify_all();
}

void ServiceWorker::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            wake_.wait(lock);
            continue;
        }
        // Earliest due first; equal times in posting order.
        auto next = std::min_element(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next->due > std::chrono::steady_clock::now()) {
            // Wait on a copy: a Post while the lock is released may move the task list.
            const auto due = next->due;
            wake_.wait_until(lock, due);
            continue;
        }
        std::function<void()> run = std::move(next->run);
        tasks_.erase(next);
        // Unlocked while the task runs, so that it can call Post without deadlock.
        lock.unlock();
        if (run) run();
        lock.lock();
    }
}

}  // namespace engine
