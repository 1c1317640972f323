#pragma once
// A local calendar date and time, to the millisecond. Arithmetic is on the wall-clock reading
// itself (adding a day moves the date, whatever daylight saving does meanwhile).
#include <cstdint>

namespace Ostrel::Core {

class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    // The device's local wall clock now (engine::WallClock, which tests can pin).
    static DateTime Now();
    static DateTime FromMilliseconds(std::int64_t ms) {
        DateTime d;
        d.ms_ = ms;
        return d;
    }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // Sunday 0 ... Saturday 6.
    int DayOfWeek() const;
    // 00:00:00 of the same day.
    DateTime Date() const;

    // Saturate at the ends of the range instead of wrapping.
    DateTime AddDays(std::int64_t days) const;
    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddMilliseconds(std::int64_t ms) const;

    // Milliseconds of the reading since 1970-01-01 00:00:00 of the same calendar.
    std::int64_t TotalMilliseconds() const { return ms_; }

    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ms_ = 0;
};

}  // namespace Ostrel::Core
