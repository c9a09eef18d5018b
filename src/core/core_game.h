#pragma once
// The per-frame driver: one object that lives for the whole run. Each frame it runs the work
// queued for the main thread, then the queued events, then advances every countdown timer.
#include "engine/core/component.h"

namespace Brasswick {

class CoreGame : public engine::Component {
public:
    static CoreGame* Instance();
    // Debug output on (the running game's); copied from `dev` when the driver is created.
    static bool& DEV();
    // DEV, or its initial value when no game runs on this thread (log lines from plain code).
    static bool DevOutput();
    bool dev = true;

    template <class F>
    void Fields(F& f) {
        f("dev", dev);
    }

    // Queues an action for the next frame step. Callable from any thread.
    static void RunOnMainThread(std::function<void()> action);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    unsigned frameHooks() const override { return kUpdate; }

    // One frame step (also callable by tests without a running frame loop).
    static void FrameStep(double dt);
};

}  // namespace Brasswick
