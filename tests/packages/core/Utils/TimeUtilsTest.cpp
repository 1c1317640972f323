/*
 * Covers game time counted in seconds from the start of 2015 in local time, along with its
 * conversions, its texts and its weekday arithmetic. The fixture fixes the time zone and tests pin
 * the wall clock in UTC, so local results do not depend on the machine. Setup stores a server
 * offset that persists between calls, and later readings of the current time include it, so the
 * destructor cancels it. The calendar type itself is tested last, without the fixture.
 */
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "packages/core/Utils/TimeUtils.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Ostrel::Core;
using testsupport::EngineTest;

namespace Ostrel::Core {
// GoogleTest finds this printer by argument-dependent lookup, so it has to live in the same
// namespace as DateTime. Failed comparisons then show a readable date.
void PrintTo(const DateTime& d, std::ostream* os) {
    *os << d.Year() << "-" << d.Month() << "-" << d.Day() << " " << d.Hour() << ":" << d.Minute() << ":" << d.Second()
        << "." << d.Millisecond();
}
}  // namespace Ostrel::Core

namespace {
// Central European time with its daylight saving rules; no time zone files needed.
constexpr const char* kZone = "CET-1CEST,M3.5.0,M10.5.0/3";

class TimeUtilsTest : public EngineTest {
protected:
    // The old zone is copied before setenv, since the pointer from getenv may not survive the
    // change. tzset makes the C library read the new value.
    TimeUtilsTest() {
        if (const char* tz = std::getenv("TZ")) previousZone = tz;
        setenv("TZ", kZone, 1);
        tzset();
    }
    ~TimeUtilsTest() override {
        // Back to no server offset for later tests.
        TimeUtils::Setup(static_cast<int>(TimeUtils::ConvertToTimeInSecondLong(DateTime::Now())));
        // An unset variable and an empty one mean different things to the C library, so the
        // optional keeps them apart and an unset TZ is removed again.
        if (previousZone)
            setenv("TZ", previousZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // Pins the wall clock at a UTC instant.
    void PinUtc(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
        // The total goes unchanged into a system_clock time point, which works because both count
        // milliseconds from the start of 1970.
        const DateTime utc(y, mo, d, h, mi, s, ms);
        WallClock::SetFake(std::chrono::system_clock::time_point(std::chrono::milliseconds(utc.TotalMilliseconds())));
    }
    std::optional<std::string> previousZone;
};
}  // namespace

TEST_F(TimeUtilsTest, FormatTimeTexts) {
    // At most the two largest nonzero units appear: 1000000 seconds is 11 days, 13 hours and some
    // minutes, and the minutes are dropped. A lone larger unit keeps its separator, as in "1m "
    // and "1h:", and negative input counts as zero.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0s"},      {-5, "0s"},        {59, "59s"},       {61, "1m 1s"},    {60, "1m "},
        {3661, "1h:1m"}, {3600, "1h:"},    {3601, "1h:1s"},   {90061, "1d:1h"}, {86460, "1d:1m"},
        {86400, "1d:"},  {86401, "1d:1s"}, {1000000, "11d:13h"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtils::FormatTime(seconds), text) << seconds;
}

TEST_F(TimeUtilsTest, SecondsCountFromLocalMidnightOfJanuaryFirst2015) {
    PinUtc(2014, 12, 31, 23, 0, 10, 250);  // 00:00:10.250 in Central Europe
    EXPECT_EQ(TimeUtils::GetCurrentTimeInSecond(), 10);
    EXPECT_EQ(TimeUtils::GetCurrentTimeInMilisecond(), 10250);
    EXPECT_EQ(TimeUtils::GetCurrentDateTime(), DateTime(2015, 1, 1, 0, 0, 10, 250));

    // The clock stands at 10 seconds, so the stored offset is 990 seconds. It is made of whole
    // seconds, so the local 250 milliseconds remain: 1000250. As a date, 1000 seconds are 16
    // minutes and 40 seconds after midnight.
    TimeUtils::Setup(1000);  // the server says 1000
    EXPECT_EQ(TimeUtils::GetCurrentTimeInSecond(), 1000);
    EXPECT_EQ(TimeUtils::GetCurrentTimeInMilisecond(), 1000250);
    EXPECT_EQ(TimeUtils::GetCurrentDateTime(), DateTime(2015, 1, 1, 0, 16, 40, 250));

    // Summer time: local is UTC + 2.
    PinUtc(2015, 7, 1, 22, 30, 0);
    // Giving the present local time as server time brings the offset from the 1000 case back to
    // zero.
    TimeUtils::Setup(TimeUtils::ConvertToTimeInSecondLong(DateTime::Now()));
    EXPECT_EQ(TimeUtils::GetCurrentDateTime(), DateTime(2015, 7, 2, 0, 30, 0));
    // Midnight is that of the local date, 2 July, although the UTC date is still 1 July.
    EXPECT_EQ(TimeUtils::GetTodayMidnightTimeInSecond(), TimeUtils::ConvertToTimeInSecond(DateTime(2015, 7, 2)));
}

TEST_F(TimeUtilsTest, ConversionsBothWays) {
    EXPECT_EQ(TimeUtils::ConvertToTimeInSecond(DateTime(2015, 1, 2)), 86400u);
    // The unsigned result wraps for dates before 2015: one second early gives the largest 64-bit
    // value. The Long variant below returns -1 for the same date.
    EXPECT_EQ(TimeUtils::ConvertToTimeInSecond(DateTime(2014, 12, 31, 23, 59, 59)), static_cast<std::uint64_t>(-1));
    EXPECT_EQ(TimeUtils::ConvertToTimeInSecondLong(DateTime(2014, 12, 31, 23, 59, 59)), -1);
    // 90061 is 86400 + 3600 + 60 + 1, which puts a one in each field after the first day.
    EXPECT_EQ(TimeUtils::ConvertToDateTime(90061), DateTime(2015, 1, 2, 1, 1, 1));
    EXPECT_EQ(TimeUtils::ConvertToDateTimeLong(-86400), DateTime(2014, 12, 31));
    EXPECT_EQ(TimeUtils::GetMidnightTimeOfDate(DateTime(2015, 1, 3, 17, 5, 0)), 2u * 86400u);
    EXPECT_EQ(TimeUtils::GetDateTimeFormat(), "dd/MMM/yyyy HH:mm:ss");
    // Far past the calendar: saturated, not wrapped.
    EXPECT_GT(TimeUtils::ConvertToDateTimeLong(INT64_MAX), DateTime(9999, 12, 31));
}

TEST_F(TimeUtilsTest, WeekdayArithmetic) {
    const DateTime monday(2024, 1, 15, 13, 45, 0);  // a Monday
    ASSERT_EQ(monday.DayOfWeek(), 1);
    // The result always lies after the given day in these cases; the same weekday moves a full
    // seven days instead of staying put.
    EXPECT_EQ(TimeUtils::NextDayOfWeek(monday, 1), DateTime(2024, 1, 22, 13, 45, 0));  // a week on
    EXPECT_EQ(TimeUtils::NextDayOfWeek(monday, 3), DateTime(2024, 1, 17, 13, 45, 0));
    EXPECT_EQ(TimeUtils::NextDayOfWeek(monday, 0), DateTime(2024, 1, 21, 13, 45, 0));

    const DateTime sunday(2024, 1, 21, 8, 0, 0);
    // The given date counts Sunday as day 7, but a target of 0 stays 0. So from Sunday to 1 is 1 -
    // 7 = -6 days, 15 January, while from Monday to 0 is -1 day, 14 January. The time of day is
    // kept.
    EXPECT_EQ(TimeUtils::GetThisWeekDay(monday, 5), DateTime(2024, 1, 19, 13, 45, 0));
    EXPECT_EQ(TimeUtils::GetThisWeekDay(sunday, 1), DateTime(2024, 1, 15, 8, 0, 0));  // Sunday ends the week
    EXPECT_EQ(TimeUtils::GetThisWeekDay(monday, 0), DateTime(2024, 1, 14, 13, 45, 0));
    // Next and previous are this week's day moved by seven: Friday the 19th becomes the 26th or
    // the 12th.
    EXPECT_EQ(TimeUtils::GetNextWeekDay(monday, 5), DateTime(2024, 1, 26, 13, 45, 0));
    EXPECT_EQ(TimeUtils::GetPreviousWeekDay(monday, 5), DateTime(2024, 1, 12, 13, 45, 0));

    // Unlike the helpers above, this drops the time of day. The second argument names the first
    // day of the week, so the same Sunday goes back six days with 1 and none with 0.
    EXPECT_EQ(TimeUtils::StartOfWeek(DateTime(2024, 1, 17, 9, 0, 0), 1), DateTime(2024, 1, 15));
    EXPECT_EQ(TimeUtils::StartOfWeek(sunday, 1), DateTime(2024, 1, 15));
    EXPECT_EQ(TimeUtils::StartOfWeek(sunday, 0), DateTime(2024, 1, 21));

    const std::pair<int, const char*> names[] = {{0, "Sunday"},   {1, "Monday"}, {3, "Wednesday"},
                                                 {6, "Saturday"}, {7, ""},       {-1, ""}};
    for (const auto& [day, name] : names) EXPECT_EQ(TimeUtils::GetDayOfWeekName(day), name) << day;
}

TEST(DateTimeTest, CalendarFields) {
    const DateTime leap(2024, 2, 29, 23, 59, 58, 999);
    // Two seconds carry through minute, hour, day and month on a leap day, while the 999
    // milliseconds stay as they are.
    EXPECT_EQ(leap.AddSeconds(2), DateTime(2024, 3, 1, 0, 0, 0, 999));
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Hour(), 23);
    EXPECT_EQ(leap.Minute(), 59);
    EXPECT_EQ(leap.Second(), 58);
    EXPECT_EQ(leap.Millisecond(), 999);
    EXPECT_EQ(leap.Date(), DateTime(2024, 2, 29));
    // Day counts are negative here. Cutting toward zero instead of flooring would turn 6:00 on 1
    // March into 2 March.
    const DateTime early(1960, 3, 1, 6, 0, 0);  // before 1970: days still floor
    EXPECT_EQ(early.Date(), DateTime(1960, 3, 1));
    EXPECT_EQ(early.DayOfWeek(), 2);  // a Tuesday
    EXPECT_EQ(early.Hour(), 6);
}
