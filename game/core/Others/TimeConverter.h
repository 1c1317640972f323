/*
 * Declares stateless conversions, each as an integer and a float overload, so the argument's type
 * decides whether fractions survive. The first group turns real time into in-game time, the second
 * changes units without the rate, and the third turns in-game time back into real time. The
 * closing tests tell a display whether a duration reaches an hour or a minute.
 */
#pragma once
// In-game time arithmetic (600 in-game seconds per real second) and count-down splits.
// Integer forms divide with truncation exactly where each formula does; their products are
// taken in 64 bits and saturated to the 32-bit range.
#include <cstdint>

// An argument of another type, such as double or a 64-bit integer, fits both overloads equally
// well and does not compile; cast it to the form wanted.
class TimeConverter {
public:
    TimeConverter() = delete;

    // Takes real hours: 2 gives 4,320,000 in-game seconds.
    static std::int32_t HourToSeconds_InGame(std::int32_t h);
    static float HourToSeconds_InGame(float h);
    static std::int32_t MinuteToSeconds_InGame(std::int32_t m);
    static float MinuteToSeconds_InGame(float m);
    static std::int32_t HourToMinutes_InGame(std::int32_t h);
    static float HourToMinutes_InGame(float h);
    // Whole minutes only: under 60 real seconds the result is 0.
    static std::int32_t SecondToMinutes_InGame(std::int32_t s);
    static float SecondToMinutes_InGame(float s);
    static std::int32_t MinuteToHours_InGame(std::int32_t m);
    static float MinuteToHours_InGame(float m);
    static std::int32_t SecondToHours_InGame(std::int32_t s);
    static float SecondToHours_InGame(float s);

    static std::int32_t HourToSeconds_RealTime(std::int32_t h);
    static float HourToSeconds_RealTime(float h);
    static std::int32_t MinuteToSeconds_RealTime(std::int32_t m);
    static float MinuteToSeconds_RealTime(float m);
    static std::int32_t HourToMinutes_RealTime(std::int32_t h);
    static float HourToMinutes_RealTime(float h);
    static std::int32_t SecondToMinutes_RealTime(std::int32_t s);
    static float SecondToMinutes_RealTime(float s);
    static std::int32_t MinuteToHours_RealTime(std::int32_t m);
    static float MinuteToHours_RealTime(float m);
    static std::int32_t SecondToHours_RealTime(std::int32_t s);
    static float SecondToHours_RealTime(float s);
    // For a count-down's seconds field: 0 to 59 when the input is not negative.
    static std::int32_t SecondsToSeconds_RealTime(std::int32_t s);
    static float SecondsToSeconds_RealTime(float s);

    // The way back from in-game time: 5 in-game hours give 30 real seconds.
    static std::int32_t Hour_InGame_ToSeconds_Realtime(std::int32_t h);
    static float Hour_InGame_ToSeconds_Realtime(float h);
    static std::int32_t Minute_InGame_ToSeconds_Realtime(std::int32_t m);
    static float Minute_InGame_ToSeconds_Realtime(float m);
    static std::int32_t Hour_InGame_ToMinutes_Realtime(std::int32_t h);
    static float Hour_InGame_ToMinutes_Realtime(float h);
    static std::int32_t Second_InGame_ToMinutes_Realtime(std::int32_t s);
    static float Second_InGame_ToMinutes_Realtime(float s);
    static std::int32_t Minute_InGame_ToHours_Realtime(std::int32_t m);
    static float Minute_InGame_ToHours_Realtime(float m);
    static std::int32_t Second_InGame_ToHours_Realtime(std::int32_t s);
    static float Second_InGame_ToHours_Realtime(float s);

    // The limit itself counts: 3600 is an hour, 3599 is not.
    static bool IsAtLeastOneHour(std::int32_t s);
    static bool IsAtLeastOneHour(float s);
    static bool IsAtLeastOneMinute(std::int32_t s);
    static bool IsAtLeastOneMinute(float s);

private:
    // Defined in the source file, so code that includes this header cannot use the value as a
    // compile-time constant.
    static const std::int32_t inGameSecondsPerRealSecond;
};
