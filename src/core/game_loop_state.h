#pragma once
// The running game's frame-driver state: the time multiplier, the main-thread queue and the timer
// and animation managers the frame driver walks. One per engine (reached through ManagerGame).
#include <memory>
#include <vector>

#include "core/main_thread_queue.h"

namespace Brasswick {

class ManagerTimer;
class ManagerSpine;

struct GameLoopState {
    float TIME_SCALE = 1.0f;
    // Shared so that service callbacks on worker threads can hold on to it.
    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
    std::vector<ManagerTimer*> listTimer;  // null entries are removed after a step
    int steppingTimers = 0;
    std::vector<ManagerSpine*> listSpine;
};

}  // namespace Brasswick
