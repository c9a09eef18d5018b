/*
 * Turns linear progress into eased progress for a chosen curve. EaseValue settles both ends first,
 * so the formulas see only t strictly between 0 and 1, and the ends come out exact despite float
 * rounding. Results may leave 0..1 for the back and elastic curves.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Scales a phase that advances 10 units over the ease; a full swing takes 3 units, so 0.3 of the
// duration.
constexpr float kElasticPeriod = 2.0f * std::numbers::pi_v<float> / 3.0f;
// Here the phase advances 20 units, so a swing of 4.5 takes 0.225 of the duration.
constexpr float kElasticPeriodInOut = 2.0f * std::numbers::pi_v<float> / 4.5f;

float Square(float x) { return x * x; }
float Cube(float x) { return x * x * x; }

}  // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - Square(1.0f - t);
        // The halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - Square(-2.0f * t + 2.0f) / 2.0f;
        case Ease::InCubic: return Cube(t);
        case Ease::OutCubic: return 1.0f - Cube(1.0f - t);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * Cube(t) : 1.0f - Cube(-2.0f * t + 2.0f) / 2.0f;
        // Dips below zero first: t = 0.5 gives about 0.338 - 0.425 = -0.088.
        case Ease::InBack: return (kBack + 1.0f) * Cube(t) - kBack * Square(t);
        case Ease::OutBack: return 1.0f + (kBack + 1.0f) * Cube(t - 1.0f) + kBack * Square(t - 1.0f);
        case Ease::InOutBack:
            return t < 0.5f ? Square(2.0f * t) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut) / 2.0f
                            : (Square(2.0f * t - 2.0f) * ((kBackInOut + 1.0f) * (2.0f * t - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
        // The range check above keeps the value under the root from going negative.
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - Square(t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - Square(2.0f * t))) / 2.0f
                            : (std::sqrt(1.0f - Square(-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
        case Ease::InElastic:
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticPeriodInOut)) / 2.0f
                            : std::exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticPeriodInOut) / 2.0f + 1.0f;
    }
    // A value matching no case falls back to linear.
    return t;
}

}  // namespace engine
