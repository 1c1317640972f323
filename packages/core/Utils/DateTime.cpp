/*
 * Keeps a moment as one count of milliseconds from 1970-01-01 and derives the calendar fields from
 * it on request. The constructor turns a date into a day number; the getters split the count back
 * into day and time of day, rounding down so that dates before 1970 work. Additions meet in
 * AddMilliseconds, which stops at the int64 limits instead of overflowing.
 */
#include "packages/core/Utils/DateTime.h"

#include <chrono>
#include <ctime>
#include <limits>

#include "engine/core/Time.h"

namespace Ostrel::Core {
namespace {
constexpr std::int64_t kMsPerDay = 86400000LL;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    // Rounds down for negative years too, which keeps yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day within the March-based year: 1 March gives 0 and 1 April gives 155 / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era is 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t y;
    unsigned m, d;
};
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing; the last day of an era, 146096, gives year 399 and
    // not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March, so 0 becomes 3 and 10 becomes 1; the return then moves January
    // and February into the next year.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

// Plain division rounds toward zero. Rounding down puts -1 ms on day -1, with 86399999 ms as its
// time of day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
std::int64_t DayNumber(std::int64_t ms) { return FloorDiv(ms, kMsPerDay); }
std::int64_t MsOfDay(std::int64_t ms) { return ms - DayNumber(ms) * kMsPerDay; }
}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Time fields are summed as given, so hour 25 becomes 01:00 on the next day. The LL factors
    // keep the sum in 64 bits.
    ms_ = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * kMsPerDay +
          ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond;
}

DateTime DateTime::Now() {
    const auto now = engine::WallClock::Now();
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Rounding down here keeps the millisecond remainder below within 0 to 999, even before 1970.
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(sinceEpoch, 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    // Local clock fields go in, so the result counts local time and not UTC. tm_year starts at
    // 1900 and tm_mon at 0.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                    static_cast<int>(sinceEpoch - FloorDiv(sinceEpoch, 1000) * 1000));
}

int DateTime::Year() const { return static_cast<int>(CivilFromDays(DayNumber(ms_)).y); }
int DateTime::Month() const { return static_cast<int>(CivilFromDays(DayNumber(ms_)).m); }
int DateTime::Day() const { return static_cast<int>(CivilFromDays(DayNumber(ms_)).d); }
int DateTime::Hour() const { return static_cast<int>(MsOfDay(ms_) / 3600000); }
int DateTime::Minute() const { return static_cast<int>(MsOfDay(ms_) / 60000 % 60); }
int DateTime::Second() const { return static_cast<int>(MsOfDay(ms_) / 1000 % 60); }
int DateTime::Millisecond() const { return static_cast<int>(MsOfDay(ms_) % 1000); }

int DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const std::int64_t w = (DayNumber(ms_) + 4) % 7;
    // Sunday is 0. The remainder can be negative before 1970: day -5 gives -1, which becomes 6, a
    // Saturday.
    return static_cast<int>(w < 0 ? w + 7 : w);
}

DateTime DateTime::Date() const { return FromMilliseconds(DayNumber(ms_) * kMsPerDay); }

namespace {
std::int64_t Saturate(bool overflowed, std::int64_t value, bool up) {
    if (!overflowed) return value;
    return up ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}
std::int64_t Scaled(std::int64_t n, std::int64_t unit) {
    std::int64_t out = 0;
    const bool overflowed = __builtin_mul_overflow(n, unit, &out);
    // Both units passed in are positive, so the sign of n tells which limit was crossed.
    return Saturate(overflowed, out, n > 0);
}
}  // namespace

DateTime DateTime::AddDays(std::int64_t days) const { return AddMilliseconds(Scaled(days, kMsPerDay)); }
DateTime DateTime::AddSeconds(std::int64_t seconds) const { return AddMilliseconds(Scaled(seconds, 1000)); }

DateTime DateTime::AddMilliseconds(std::int64_t ms) const {
    std::int64_t out = 0;
    const bool overflowed = __builtin_add_overflow(ms_, ms, &out);
    // A sum overflows only when both parts have the same sign, so the sign of ms picks the limit.
    return FromMilliseconds(Saturate(overflowed, out, ms > 0));
}

}  // namespace Ostrel::Core
