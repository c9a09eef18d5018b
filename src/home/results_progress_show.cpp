#include "home/results_progress_show.h"

#include <cmath>

namespace Brasswick {

void ProgressShow::Init(float c, std::function<void(float)> progress, std::function<void()> done) {
    CurrentValue = c;
    if (targetValue_ != c) {
        targetValue_ = c;
        d = 0;
    }
    progress_ = std::move(progress);
    done_ = std::move(done);
    if (progress_) progress_(c);
}

void ProgressShow::SetTargetValue(float value) {
    if (value == targetValue_) return;
    targetValue_ = value;
    // No steps means at once (and no division by zero).
    d = step > 0 ? (value - CurrentValue) / static_cast<float>(step) : value - CurrentValue;
}

void ProgressShow::Update() {
    if (CurrentValue == targetValue_) return;
    const float left = std::fabs(targetValue_ - CurrentValue);
    // A hair of slack: step additions of d may fall short of the target by a rounding error, which
    // would otherwise take one frame more than `step`.
    if (left <= std::fabs(d) * 1.0001f || d == 0) {
        CurrentValue = targetValue_;
        if (progress_) progress_(CurrentValue);
        if (done_) done_();
        return;
    }
    CurrentValue += d;
    if (progress_) progress_(CurrentValue);
}

}  // namespace Brasswick
