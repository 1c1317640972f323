#pragma once
// Times counted in seconds from 1 January 2015, local time, optionally shifted to agree with a
// server's clock; weekday arithmetic; short texts of durations.
#include <cstdint>
#include <string>

#include "packages/core/Utils/DateTime.h"

namespace Ostrel::Core {

class TimeUtils {
public:
    static inline const DateTime Jan1st2015{2015, 1, 1};
    static inline const std::string dateFormat = "dd/MMM/yyyy";
    static inline const std::string timeFormat = "HH:mm:ss";
    static constexpr int secondsPerDay = 86400;
    static constexpr int secondsPerMinute = 60;
    static constexpr int secondsPerHour = 3600;
    static constexpr int secondPerWeek = 604800;

    static void Setup(int currentTimeServer);
    static int GetCurrentTimeInSecond();
    static std::int64_t GetCurrentTimeInMilisecond();
    static DateTime GetCurrentDateTime();
    // A time before the epoch gives the two's complement of its negative count.
    static std::uint64_t ConvertToTimeInSecond(const DateTime& time);
    static std::int64_t ConvertToTimeInSecondLong(const DateTime& time);
    static DateTime ConvertToDateTime(int seconds);
    static DateTime ConvertToDateTimeLong(std::int64_t seconds);
    static std::uint64_t GetTodayMidnightTimeInSecond();
    static std::uint64_t GetMidnightTimeOfDate(const DateTime& date);
    static std::string GetDateTimeFormat();

    // Days are Sunday 0 ... Saturday 6 unless said otherwise.
    static DateTime NextDayOfWeek(const DateTime& from, int dayOfWeek);
    static std::string GetDayOfWeekName(int day);
    static std::string FormatTime(std::int64_t timeInSeconds);
    static DateTime GetThisWeekDay(const DateTime& currentDate, int dow);
    static DateTime GetNextWeekDay(const DateTime& currentDate, int dow);
    static DateTime GetPreviousWeekDay(const DateTime& currentDate, int dow);
    static DateTime StartOfWeek(const DateTime& dt, int startOfWeek);

private:
    static inline int deltaSecondsWithServer = 0;
};

}  // namespace Ostrel::Core
