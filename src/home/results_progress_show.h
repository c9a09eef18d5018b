#pragma once
// A number that rolls towards its target over a fixed number of frames, reporting each value (for
// counters that roll instead of jumping).
#include <functional>

#include "engine/core/component.h"

namespace Brasswick {

class ProgressShow : public engine::Component {
public:
    float CurrentValue = 0;
    int step = 60;     // frames a change of target takes
    float d = 0.01f;   // the change per frame

    template <class F>
    void Fields(F& f) {
        f("CurrentValue", CurrentValue);
        f("targetValue", targetValue_);
        f("step", step);
        f("d", d);
    }

    // Starts at `c`, standing still, and reports `c` at once.
    void Init(float c, std::function<void(float)> progress, std::function<void()> done);
    float TargetValue() const { return targetValue_; }
    // Rolls from the current value to `value` in `step` frames.
    void SetTargetValue(float value);

    void Update() override;
    unsigned frameHooks() const override { return kUpdate; }

private:
    float targetValue_ = 0;
    std::function<void(float)> progress_;
    std::function<void()> done_;
};

}  // namespace Brasswick
