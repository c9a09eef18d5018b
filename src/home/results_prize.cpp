/*
 * Works out what a level or a placement pays and what the dial multiplies it by, in functions that
 * keep no state.
 */
#include "home/results_prize.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/ez.h"

namespace Brasswick::Results {

int LevelPrize(int userLevel, float percentage, bool isBonus) {
    // Written as a negated range test so that NaN, which fails every comparison, is caught too.
    if (!(percentage >= 0.0f && percentage <= 1.0f)) {
        Ez::LogError("results: prize share " + std::to_string(percentage) + " is outside 0..1; clamped");
        percentage = std::isnan(percentage) ? 0.0f : std::fmin(std::fmax(percentage, 0.0f), 1.0f);
    }
    // In 64 bits: a level near INT_MAX must not wrap. The result is kept within int.
    const float base = static_cast<float>(std::int64_t{userLevel} * 30 + 300) * percentage;
    // Level 10 at a share of 0.4 gives (300 + 300) x 0.4 = 240, or 1200 on a bonus level.
    const float prize = static_cast<float>(isBonus ? 5 : 1) * base;
    // lrintf rounds halves to even under the default rounding mode.
    const long rounded = std::lrintf(std::fmin(prize, 2147483520.0f));  // the largest float below INT_MAX
    // A level below -10 makes the sum negative; the prize then stops at 0.
    return static_cast<int>(std::max(rounded, 0L));
}

std::optional<Prize> PlacementPrize(int placement) {
    switch (placement) {
        case 0: return Prize{4, RewardType::DIAMOND};
        case 1: return Prize{2, RewardType::DIAMOND};
        case 2: return Prize{1, RewardType::DIAMOND};
        case 3: return Prize{200, RewardType::GOLD};
        case 4: return Prize{150, RewardType::GOLD};
        case 5: return Prize{100, RewardType::GOLD};
        default: return std::nullopt;
    }
}

// 350 becomes -10, while 40 stays 40; ZoneMultiplier needs this signed form.
float SignedNeedleAngle(float localZDegrees) { return localZDegrees >= 270.0f ? localZDegrees - 360.0f : localZDegrees; }

// An angle of -10 gives 5 and 40 gives 3, while 17.5 falls between two zones and gives nothing.
std::optional<int> ZoneMultiplier(float a) {
    if (a >= -18.0f && a <= 17.0f) return 5;
    if ((a >= -36.0f && a < -18.0f) || (a > 18.0f && a <= 36.0f)) return 4;
    if ((a >= -56.0f && a < -37.0f) || (a > 37.0f && a <= 56.0f)) return 3;
    if ((a >= -70.0f && a < -57.0f) || (a > 57.0f && a <= 70.0f)) return 2;
    return std::nullopt;
}

}  // namespace Brasswick::Results
