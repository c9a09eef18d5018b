#pragma once
// Small value types shared by the tween headers.
#include <cstdint>

namespace engine {

// Names a pooled tween or sequence: slot plus generation. A finished or killed tween's id goes stale.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never live
    friend bool operator==(TweenId, TweenId) = default;
};

// Which clock advances a tween: scaled frame time stops at time scale 0, unscaled does not.
enum class UpdateType { Scaled, Unscaled };

// Restart jumps back to the start each loop; Yoyo plays forwards, then backwards, and so on.
enum class LoopType { Restart, Yoyo };

inline constexpr int kInfiniteLoops = -1;

}  // namespace engine
