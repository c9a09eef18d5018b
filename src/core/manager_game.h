#pragma once
// Game-wide state beside the bus, held by the running engine: the game's time multiplier, the
// main-thread queues and the list of timer managers the frame driver advances.
#include <functional>
#include <memory>
#include <vector>

#include "core/my_event.h"

namespace Brasswick {

class ManagerTimer;
class ManagerSpine;
class MainThreadQueue;

class ManagerGame {
public:
    // Multiplier of the frame time seen through Ez::TimeMod; only Clear writes it.
    static float& TIME_SCALE();

    // The running game's main-thread queue. A worker thread must be handed this on the main
    // thread: it has no running game to look it up in.
    static std::shared_ptr<MainThreadQueue> MainThread();
    // Main thread (worker threads go through MainThread()).
    static void QueueAction(std::function<void()> action);
    static void QueueEvent(MyEvent e);
    static size_t PendingActions();
    static size_t PendingEvents();
    // Main thread: run queued actions, then queued events, each taken off its queue before it
    // runs (so what it queues runs in this same drain, and clearing the queues from it is safe).
    static void DrainActions();
    static void DrainEvents();

    static void AddTimer(ManagerTimer* timer);
    static void RemoveTimer(ManagerTimer* timer);
    static bool HasTimer(const ManagerTimer* timer);
    // Advances every listed timer manager by one frame.
    static void StepTimers(double dt);

    static void AddSpine(ManagerSpine* spine);
    static void RemoveSpine(ManagerSpine* spine);
    static const std::vector<ManagerSpine*>& ListSpine();

    // Before a scene change: TIME_SCALE back to 1; bus, queues, timer and spine lists emptied.
    static void Clear();
};

}  // namespace Brasswick
