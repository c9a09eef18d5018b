#pragma once
// The local wall clock (date, time, time zone) and a monotonic clock; both replaceable in tests.
#include <cstdint>
#include <memory>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12
    int hour = 0, minute = 0, second = 0;
    int dayOfWeek = 4;      // 0 = Sunday
    int dayOfYear = 1;      // 1..366
    int utcOffsetMinutes = 0;
    int64_t unixSeconds = 0;
};

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual int64_t UnixSeconds() const = 0;
    virtual int UtcOffsetMinutes(int64_t unixSeconds) const = 0;
};

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual double Seconds() const = 0;
};

namespace Clock {
LocalDateTime Now();
LocalDateTime FromUnix(int64_t unixSeconds, int utcOffsetMinutes);
int64_t UnixNow();
double MonotonicSeconds();
void SetLocalClock(std::shared_ptr<LocalClock> clock);  // null restores the system clock
void SetMonotonicClock(std::shared_ptr<MonotonicClock> clock);
}  // namespace Clock

// A clock for tests: set or advance by hand.
class FixedClock final : public LocalClock, public MonotonicClock {
public:
    FixedClock(int64_t unixSeconds, int utcOffsetMinutes)
        : unix_(static_cast<double>(unixSeconds)), offset_(utcOffsetMinutes) {}
    int64_t UnixSeconds() const override { return static_cast<int64_t>(unix_); }
    int UtcOffsetMinutes(int64_t) const override { return offset_; }
    double Seconds() const override { return monotonic_; }
    void Advance(double seconds) {
        monotonic_ += seconds;
        unix_ += seconds;
    }
    void SetUnix(int64_t s) { unix_ = static_cast<double>(s); }
    void SetUtcOffsetMinutes(int minutes) { offset_ = minutes; }

private:
    double unix_;
    int offset_;
    double monotonic_ = 0;
};

}  // namespace engine
