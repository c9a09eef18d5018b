/*
 * Answers wall-clock and monotonic time queries and turns Unix seconds into calendar fields.
 * Queries go to the clocks injected for the running engine, or to one shared system clock when
 * there are none. Local time is Unix seconds plus a UTC offset, split by integer arithmetic, so
 * the split itself depends on no time zone data.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/engine.h"

namespace engine {
namespace {
class SystemClock final : public LocalClock, public MonotonicClock {
public:
    int64_t UnixSeconds() const override {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
    int UtcOffsetMinutes(int64_t unixSeconds) const override {
        std::time_t t = static_cast<std::time_t>(unixSeconds);
        std::tm local{};
        localtime_r(&t, &local);
        // tm_gmtoff is in seconds east of UTC, so 19800 gives 330 minutes.
        return static_cast<int>(local.tm_gmtoff / 60);
    }
    double Seconds() const override {
        using namespace std::chrono;
        // Set on the first call, so readings count from then and only differences between them
        // mean anything.
        static const auto start = steady_clock::now();
        return duration<double>(steady_clock::now() - start).count();
    }
};

// Holds no state: one for the whole process.
const std::shared_ptr<SystemClock>& systemClock() {
    static const auto c = std::make_shared<SystemClock>();
    return c;
}
// Clocks put in by the game or a test, per engine; with no engine the system clock answers.
struct InjectedClocks {
    std::shared_ptr<LocalClock> local = systemClock();
    std::shared_ptr<MonotonicClock> monotonic = systemClock();
};
const LocalClock& localClock() {
    const InjectedClocks* c = EngineLocalIfMade<InjectedClocks>();
    return c ? *c->local : *systemClock();
}
const MonotonicClock& monotonicClock() {
    const InjectedClocks* c = EngineLocalIfMade<InjectedClocks>();
    return c ? *c->monotonic : *systemClock();
}

// Days since 1970-01-01 to a civil date (Howard Hinnant's algorithm).
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    // Moves the epoch to 0000-03-01, so that a leap day falls at the end of a counted year. Day 0
    // becomes 719468: era 4, day 135080 of the era, year 369, day 306 of that year, month index
    // 10, which comes out as 1970-01-01.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the counted year that began the March before, hence the extra
    // one.
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
}  // namespace

LocalDateTime Clock::FromUnix(int64_t unixSeconds, int utcOffsetMinutes) {
    LocalDateTime r;
    r.unixSeconds = unixSeconds;
    r.utcOffsetMinutes = utcOffsetMinutes;
    const int64_t local = unixSeconds + int64_t{utcOffsetMinutes} * 60;
    int64_t days = local / 86400;
    int64_t secs = local % 86400;
    // Division truncates toward zero, so times before 1970 need a borrow: local -1 becomes day -1,
    // second 86399, which is 23:59:59 on 1969-12-31.
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    CivilFromDays(days, r.year, r.month, r.day);
    r.hour = static_cast<int>(secs / 3600);
    r.minute = static_cast<int>(secs / 60 % 60);
    r.second = static_cast<int>(secs % 60);
    // Sunday is 0. Adding 11 keeps the sum positive for negative days: day -1 gives 10 % 7 = 3, a
    // Wednesday.
    r.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    static const int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    r.dayOfYear = kBefore[r.month - 1] + r.day + ((r.month > 2 && IsLeap(r.year)) ? 1 : 0);
    return r;
}

LocalDateTime Clock::Now() {
    const LocalClock& clock = localClock();
    const int64_t now = clock.UnixSeconds();
    // The offset is asked for this same instant, so it matches the daylight saving rule in force
    // then.
    return FromUnix(now, clock.UtcOffsetMinutes(now));
}
int64_t Clock::UnixNow() { return localClock().UnixSeconds(); }
double Clock::MonotonicSeconds() { return monotonicClock().Seconds(); }

void Clock::SetLocalClock(std::shared_ptr<LocalClock> clock) {
    // Null puts the system clock back, so the stored pointer can be dereferenced without a check.
    EngineLocal<InjectedClocks>().local = clock ? std::move(clock) : std::shared_ptr<LocalClock>(systemClock());
}
void Clock::SetMonotonicClock(std::shared_ptr<MonotonicClock> clock) {
    EngineLocal<InjectedClocks>().monotonic =
        clock ? std::move(clock) : std::shared_ptr<MonotonicClock>(systemClock());
}

}  // namespace engine
