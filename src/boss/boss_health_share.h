#pragma once
// A boss's health as the interface shows it: the fill and the rounded percentage text. A boss
// without health (no level, no authored health) reads as empty, never as NaN.
#include <string>

namespace Brasswick {

struct BossHealthShare {
    float fill = 0.0f;  // in [0, 1]
    int percent = 0;    // nearest integer, halves to even

    static BossHealthShare Of(float current, float max);
    std::string Text() const { return std::to_string(percent) + "%"; }
};

}  // namespace Brasswick
