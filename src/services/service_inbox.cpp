/*
 * Hands work from other threads to the main thread: Post appends to a deque under the mutex and
 * asks the frame queue for a drain, and Drain takes entries off the front until none are left. One
 * drain may serve several posts, so a later one can find the deque empty and simply return.
 */
#include "services/service_inbox.h"

#include "core/main_thread_queue.h"
#include "core/manager_game.h"
#include "engine/core/engine.h"

namespace Brasswick {

namespace {
struct RunningServiceInbox {
    std::shared_ptr<ServiceInbox> inbox;
};
}  // namespace

std::shared_ptr<ServiceInbox> ServiceInbox::Running() {
    auto& running = engine::EngineLocal<RunningServiceInbox>();
    if (!running.inbox) running.inbox = std::make_shared<ServiceInbox>(ManagerGame::MainThread());
    return running.inbox;
}

ServiceInbox::ServiceInbox(std::shared_ptr<MainThreadQueue> mainThread) : mainThread_(std::move(mainThread)) {}

void ServiceInbox::Post(std::function<void()> work) {
    // An empty function is dropped here, since calling it in Drain would throw
    // std::bad_function_call.
    if (!work) return;
    {
        std::lock_guard lock(lock_);
        work_.push_back(std::move(work));
    }
    // Weak: a queue entry must not keep the inbox of a game that has ended.
    mainThread_->QueueAction([inbox = weak_from_this()] {
        if (auto alive = inbox.lock()) alive->Drain();
    });
}

void ServiceInbox::Drain() {
    for (;;) {
        std::function<void()> next;
        {
            std::lock_guard lock(lock_);
            if (work_.empty()) return;
            next = std::move(work_.front());
            work_.pop_front();
        }
        // The lock is released: what runs may post again.
        next();
    }
}

size_t ServiceInbox::Pending() const {
    std::lock_guard lock(lock_);
    return work_.size();
}

void ServiceInbox::Discard() {
    std::lock_guard lock(lock_);
    work_.clear();
}

}  // namespace Brasswick
