/*
 * Holds posted work in one mutex-guarded queue and asks the main thread for a drain after each
 * post. A drain runs until the queue is empty, so after three quick posts the first drain may run
 * all three and the others find nothing.
 */
#include "services/service_inbox.h"

#include <deque>
#include <mutex>

#include "core/core_game.h"
#include "core/ez.h"

namespace Brasswick {
namespace {
std::mutex gMutex;
std::deque<std::function<void()>> gWork;
}  // namespace

void ServiceInbox::Post(std::function<void()> work) {
    // An empty function would throw when Drain calls it, so it is never queued.
    if (!work) return;
    {
        std::lock_guard lock(gMutex);
        gWork.push_back(std::move(work));
    }
    CoreGame::RunOnMainThread([] { ServiceInbox::Drain(); });
}

void ServiceInbox::Drain() {
    for (;;) {
        std::function<void()> next;
        {
            std::lock_guard lock(gMutex);
            if (gWork.empty()) return;
            next = std::move(gWork.front());
            gWork.pop_front();
        }
        // The lock is released: what runs may post again.
        next();
    }
}

size_t ServiceInbox::Pending() {
    std::lock_guard lock(gMutex);
    return gWork.size();
}

void ServiceInbox::Discard() {
    std::lock_guard lock(gMutex);
    gWork.clear();
}

}  // namespace Brasswick
