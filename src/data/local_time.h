#pragma once
// Saved moments (season end, quest renewal) are local seconds since 0001-01-01 00:00. They are
// held as double: a float near 6.4e10 is off by up to half an hour.
#include "engine/core/clock.h"

namespace Brasswick {

inline constexpr double kSecondsFromYearOneToUnixEpoch = 62135596800.0;
inline constexpr double kSecondsPerDay = 86400.0;

// `time` in local seconds since 0001-01-01.
double LocalSecondsSinceYearOne(const engine::LocalDateTime& time);
// Now, from the engine clock.
double LocalSecondsSinceYearOne();
// The first local midnight after `localSeconds` (year one starts at a midnight).
double NextLocalMidnight(double localSeconds);

}  // namespace Brasswick
