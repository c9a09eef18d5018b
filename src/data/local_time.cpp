/*
 * Turns clock readings into local seconds since year one and finds the day boundary after such a
 * moment.
 */
#include "data/local_time.h"

#include <cmath>

namespace Brasswick {

double LocalSecondsSinceYearOne(const engine::LocalDateTime& time) {
    return static_cast<double>(time.unixSeconds) + static_cast<double>(time.utcOffsetMinutes) * 60.0 +
           kSecondsFromYearOneToUnixEpoch;
}

double LocalSecondsSinceYearOne() { return LocalSecondsSinceYearOne(engine::Clock::Now()); }

double NextLocalMidnight(double localSeconds) {
    // Strictly later, even from a midnight: 86399 gives 86400, but 86400 gives 172800.
    return (std::floor(localSeconds / kSecondsPerDay) + 1.0) * kSecondsPerDay;
}

}  // namespace Brasswick
