#pragma once
// Easing curves: map a linear progress t in [0, 1] to an eased progress (0 at 0, 1 at 1; Back and
// Elastic overshoot in between).
//
// The default ease of every tween is Ease::OutQuad (kDefaultEase). Sequences default to Ease::Linear so
// that their children keep their own timing.
namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace engine
