#include "boss/boss_health_share.h"

#include <algorithm>
#include <cmath>

namespace Brasswick {

BossHealthShare BossHealthShare::Of(float current, float max) {
    BossHealthShare s;
    if (!(max > 0.0f) || !std::isfinite(max) || !std::isfinite(current)) return s;
    // Overkill leaves an empty bar, not a negative one.
    s.fill = std::clamp(current / max, 0.0f, 1.0f);
    // std::nearbyint rounds halves to even under the default rounding mode (87.5 -> 88, 62.5 -> 62).
    const double share = std::clamp(static_cast<double>(current) / static_cast<double>(max), 0.0, 1.0);
    s.percent = static_cast<int>(std::nearbyint(share * 100.0));
    return s;
}

}  // namespace Brasswick
