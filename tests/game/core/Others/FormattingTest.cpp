/*
 * Checks two sets of pure conversions: numbers to short K, M and B texts, and seconds, minutes and
 * hours between game time and real time. The cases sit where rounding, integer division or the int
 * range decides the result.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/core/Others/BigNumberExtension.h"
#include "game/core/Others/TimeConverter.h"
#include "tests/support/EngineTest.h"

namespace {

TEST(BigNumberExtensionTest, ShortTexts) {
    struct Case {
        int number;
        int places;
        const char* text;
    };
    // The unit is chosen before rounding, so 999'999 stays in K and reads 1000.0K. Halves round
    // away from zero (1.25 gives 1.3), negative numbers stay plain digits without a suffix, and a
    // negative number of places counts as 0.
    const Case cases[] = {
        {999, 1, "999"},           {1000, 1, "1.0K"},         {1500, 1, "1.5K"},
        {1250, 1, "1.3K"},         {1249, 1, "1.2K"},         {2'500'000, 1, "2.5M"},
        {2'000'000'000, 1, "2.0B"}, {999'999, 1, "1000.0K"},  {-5, 1, "-5"},
        {-1'000'000, 1, "-1000000"}, {INT_MIN, 1, "-2147483648"}, {INT_MAX, 1, "2.1B"},
        {INT_MAX, 0, "2B"},        {1500, 0, "2K"},           {1'000'000, 1, "1.0M"},
        {999'999'999, 1, "1000.0M"}, {1234, 3, "1.234K"},     {1234, 11, "1.23400000000K"},
        {1500, -2, "2K"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BigNumberExtension::ToReadableString(c.number, c.places), c.text) << c.number << " " << c.places;
}

TEST(BigNumberExtensionTest, AHugeNumberOfPlacesIsCappedWithAWarning) {
    testsupport::LogCapture logs;
    EXPECT_EQ(BigNumberExtension::ToReadableString(1500, INT_MAX), "1.50000000000000000000K");
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "[BigNumberExtension]"));
}

TEST(TimeConverterTest, IntegerFormsDivideWhereTheFormulaDoes) {
    // 3725 s is 62 whole minutes with 5 s left over, or 1 whole hour.
    EXPECT_EQ(TimeConverter::SecondToMinutes_RealTime(3725), 62);
    EXPECT_EQ(TimeConverter::SecondsToSeconds_RealTime(3725), 5);
    EXPECT_EQ(TimeConverter::SecondToHours_RealTime(3725), 1);
    // The remainder keeps the sign of its input, as C++ defines it: -65 gives -5.
    EXPECT_EQ(TimeConverter::SecondsToSeconds_RealTime(-65), -5);
    EXPECT_EQ(TimeConverter::Hour_InGame_ToSeconds_Realtime(1), 6);
    EXPECT_FLOAT_EQ(TimeConverter::Hour_InGame_ToSeconds_Realtime(1.f), 6.f);
    // The int form divides first, so 59 / 60 is 0 before the factor 600 applies; the float form
    // keeps the fraction and gives 590.
    EXPECT_EQ(TimeConverter::SecondToMinutes_InGame(59), 0);
    EXPECT_FLOAT_EQ(TimeConverter::SecondToMinutes_InGame(59.f), 590.f);
    EXPECT_EQ(TimeConverter::MinuteToHours_InGame(1), 10);
    EXPECT_EQ(TimeConverter::HourToSeconds_InGame(1), 2'160'000);
    // Ten in-game minutes make one real second, so 9 is cut down to 0.
    EXPECT_EQ(TimeConverter::Minute_InGame_ToSeconds_Realtime(9), 0);
    EXPECT_EQ(TimeConverter::Minute_InGame_ToSeconds_Realtime(10), 1);
    EXPECT_EQ(TimeConverter::Second_InGame_ToMinutes_Realtime(36'000), 1);
    EXPECT_EQ(TimeConverter::Second_InGame_ToHours_Realtime(2'160'000), 1);
    EXPECT_TRUE(TimeConverter::IsAtLeastOneHour(3600));
    EXPECT_FALSE(TimeConverter::IsAtLeastOneHour(3599));
    EXPECT_TRUE(TimeConverter::IsAtLeastOneMinute(60.f));
    EXPECT_FALSE(TimeConverter::IsAtLeastOneMinute(59.9f));
}

TEST(TimeConverterTest, ProductsSaturateInsteadOfWrapping) {
    EXPECT_EQ(TimeConverter::HourToSeconds_InGame(INT_MAX), INT_MAX);
    EXPECT_EQ(TimeConverter::HourToSeconds_InGame(INT_MIN), INT_MIN);
    // 1'000'000 hours are 3.6 billion seconds, above the int limit of about 2.1 billion.
    EXPECT_EQ(TimeConverter::HourToSeconds_RealTime(1'000'000), INT_MAX);
    // 64-bit products before the division: no overflow on the way to a result that fits.
    EXPECT_EQ(TimeConverter::Hour_InGame_ToSeconds_Realtime(INT_MAX), INT_MAX);
    // The product alone exceeds an int, but the result, 357'913'941, fits and must be exact.
    EXPECT_EQ(TimeConverter::SecondToHours_InGame(INT_MAX), static_cast<int>(INT_MAX * 600LL / 3600));
    EXPECT_EQ(TimeConverter::SecondToMinutes_InGame(INT_MIN), INT_MIN);
}

}  // namespace
