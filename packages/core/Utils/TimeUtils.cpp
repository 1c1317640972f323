/*
 * Converts between DateTime values and counts from the 2015 epoch, and does weekday and duration
 * arithmetic. Setup stores the gap between the server's clock and the local one in whole seconds,
 * and the "current" getters add that gap to DateTime::Now(). Until Setup runs the gap is 0 and
 * they give plain local time. The conversions of a given time leave the gap out.
 */
#include "packages/core/Utils/TimeUtils.h"

#include <array>

#include <fmt/format.h>

namespace Ostrel::Core {
namespace {
std::int64_t MillisecondsSinceEpoch(const DateTime& t) {
    return t.TotalMilliseconds() - TimeUtils::Jan1st2015.TotalMilliseconds();
}
// Whole seconds, fractions cut off toward zero.
std::int64_t SecondsSinceEpoch(const DateTime& t) { return MillisecondsSinceEpoch(t) / 1000; }
}  // namespace

void TimeUtils::Setup(int currentTimeServer) {
    // Both numbers must count from the same 2015 epoch: server 1000 against local 990 stores 10.
    deltaSecondsWithServer = static_cast<int>(currentTimeServer - SecondsSinceEpoch(DateTime::Now()));
}

int TimeUtils::GetCurrentTimeInSecond() {
    return static_cast<int>(SecondsSinceEpoch(DateTime::Now()) + deltaSecondsWithServer);
}

std::int64_t TimeUtils::GetCurrentTimeInMilisecond() {
    // The LL makes the product 64-bit; as an int it would overflow once the gap passed about 24
    // days.
    return MillisecondsSinceEpoch(DateTime::Now()) + 1000LL * deltaSecondsWithServer;
}

DateTime TimeUtils::GetCurrentDateTime() { return DateTime::Now().AddSeconds(deltaSecondsWithServer); }

std::uint64_t TimeUtils::ConvertToTimeInSecond(const DateTime& time) {
    return static_cast<std::uint64_t>(SecondsSinceEpoch(time));
}

std::int64_t TimeUtils::ConvertToTimeInSecondLong(const DateTime& time) { return SecondsSinceEpoch(time); }

DateTime TimeUtils::ConvertToDateTime(int seconds) { return Jan1st2015.AddSeconds(seconds); }

DateTime TimeUtils::ConvertToDateTimeLong(std::int64_t seconds) { return Jan1st2015.AddSeconds(seconds); }

// The server gap is added before the time of day is cut off, so this is midnight of the
// server-adjusted day.
std::uint64_t TimeUtils::GetTodayMidnightTimeInSecond() { return ConvertToTimeInSecond(GetCurrentDateTime().Date()); }

std::uint64_t TimeUtils::GetMidnightTimeOfDate(const DateTime& date) { return ConvertToTimeInSecond(date.Date()); }

std::string TimeUtils::GetDateTimeFormat() { return dateFormat + " " + timeFormat; }

DateTime TimeUtils::NextDayOfWeek(const DateTime& from, int dayOfWeek) {
    const int d = from.DayOfWeek();
    // The result lies 1 to 7 days ahead: from Wednesday (3), Monday (1) is 1 + 7 - 3 = 5 days on,
    // and Wednesday itself is 7.
    return from.AddDays(d < dayOfWeek ? dayOfWeek - d : dayOfWeek + 7 - d);
}

std::string TimeUtils::GetDayOfWeekName(int day) {
    static constexpr std::array<const char*, 7> names = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                         "Thursday", "Friday", "Saturday"};
    if (day < 0 || day >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(day)];
}

// Shows at most the two largest non-zero units: 90061 seconds is 1d 1h 1m 1s and gives "1d:1h",
// while 86460 has no hours and gives "1d:1m".
std::string TimeUtils::FormatTime(std::int64_t timeInSeconds) {
    if (timeInSeconds < 1) return "0s";
    const std::int64_t days = timeInSeconds / secondsPerDay;
    const std::int64_t hours = timeInSeconds % secondsPerDay / secondsPerHour;
    const std::int64_t minutes = timeInSeconds % secondsPerHour / secondsPerMinute;
    const std::int64_t seconds = timeInSeconds % secondsPerMinute;
    std::string out;
    if (days > 0) out += fmt::format("{}d:", days);
    if (hours > 0) {
        out += fmt::format("{}h", hours);
        if (days > 0) return out;
        out += ':';
    }
    if (minutes > 0) {
        out += fmt::format("{}m", minutes);
        if (days > 0 || hours > 0) return out;
        out += ' ';
    }
    if (seconds > 0) out += fmt::format("{}s", seconds);
    return out;
}

DateTime TimeUtils::GetThisWeekDay(const DateTime& currentDate, int dow) {
    const int d = currentDate.DayOfWeek();
    const int a = d == 0 ? 7 : d;  // Monday 1 ... Sunday 7
    // Here dow counts like a, so 7 is the Sunday that ends the week and 0 the one before it. On a
    // Sunday, dow 1 moves 1 - 7 = -6 days, back to Monday.
    return currentDate.AddDays(dow - a);
}

DateTime TimeUtils::GetNextWeekDay(const DateTime& currentDate, int dow) {
    return GetThisWeekDay(currentDate, dow).AddDays(7);
}

DateTime TimeUtils::GetPreviousWeekDay(const DateTime& currentDate, int dow) {
    return GetThisWeekDay(currentDate, dow).AddDays(-7);
}

DateTime TimeUtils::StartOfWeek(const DateTime& dt, int startOfWeek) {
    // In C++ % keeps the sign of the left side, hence the + 7 and second % 7. Sunday (0) with a
    // Monday start (1) gives -1, then 6 days back.
    const int diff = ((dt.DayOfWeek() - startOfWeek) % 7 + 7) % 7;
    return dt.Date().AddDays(-diff);
}

}  // namespace Ostrel::Core
