/*
 * Converts durations between units and between real and in-game time, where one real second is 600
 * in-game ones. Functions ending in _InGame multiply by that rate, those ending in _Realtime
 * divide by it, and those ending in _RealTime change the unit alone. Integer products are widened
 * first and narrowed by Sat, while float forms calculate directly. The two macros only shorten the
 * formulas and are undefined at the end.
 */
#include "game/core/Others/TimeConverter.h"

#include <cmath>
#include <limits>

namespace {
using I = std::int32_t;
using L = std::int64_t;

// Clamps where a plain cast would lose the high bits: 1000 real hours are 2,160,000,000 in-game
// seconds and come back as 2,147,483,647.
I Sat(L v) {
    if (v > std::numeric_limits<I>::max()) return std::numeric_limits<I>::max();
    if (v < std::numeric_limits<I>::min()) return std::numeric_limits<I>::min();
    return static_cast<I>(v);
}
}  // namespace

const std::int32_t TimeConverter::inGameSecondsPerRealSecond = 600;

#define K inGameSecondsPerRealSecond
#define KF static_cast<float>(inGameSecondsPerRealSecond)

// One real hour is 2,160,000 in-game seconds, so 994 hours is the largest input that is not
// clamped. L{h} makes the whole product 64-bit; without it the multiplication could overflow
// before Sat sees it.
I TimeConverter::HourToSeconds_InGame(I h) { return Sat(L{h} * K * 3600); }
float TimeConverter::HourToSeconds_InGame(float h) { return h * 3600 * KF; }
I TimeConverter::MinuteToSeconds_InGame(I m) { return Sat(L{m} * K * 60); }
float TimeConverter::MinuteToSeconds_InGame(float m) { return m * 60 * KF; }
I TimeConverter::HourToMinutes_InGame(I h) { return Sat(L{h} * K * 60); }
float TimeConverter::HourToMinutes_InGame(float h) { return h * 60 * KF; }
// Divides before scaling, so a started minute is dropped: 90 s gives 600, while the float form
// gives 900.
I TimeConverter::SecondToMinutes_InGame(I s) { return Sat(L{K} * (s / 60)); }
float TimeConverter::SecondToMinutes_InGame(float s) { return s / 60 * KF; }
// Scales before dividing, so little is lost: 1 real minute gives 600 / 60 = 10 in-game hours.
I TimeConverter::MinuteToHours_InGame(I m) { return Sat((L{m} * K) / 60); }
float TimeConverter::MinuteToHours_InGame(float m) { return KF * m / 60; }
I TimeConverter::SecondToHours_InGame(I s) { return Sat((L{s} * K) / 3600); }
float TimeConverter::SecondToHours_InGame(float s) { return KF * s / 3600; }

I TimeConverter::HourToSeconds_RealTime(I h) { return Sat(L{h} * 3600); }
float TimeConverter::HourToSeconds_RealTime(float h) { return h * 3600; }
I TimeConverter::MinuteToSeconds_RealTime(I m) { return Sat(L{m} * 60); }
float TimeConverter::MinuteToSeconds_RealTime(float m) { return m * 60; }
I TimeConverter::HourToMinutes_RealTime(I h) { return Sat(L{h} * 60); }
float TimeConverter::HourToMinutes_RealTime(float h) { return h * 60; }
I TimeConverter::SecondToMinutes_RealTime(I s) { return s / 60; }
float TimeConverter::SecondToMinutes_RealTime(float s) { return s / 60; }
I TimeConverter::MinuteToHours_RealTime(I m) { return m / 60; }
float TimeConverter::MinuteToHours_RealTime(float m) { return m / 60; }
I TimeConverter::SecondToHours_RealTime(I s) { return s / 3600; }
float TimeConverter::SecondToHours_RealTime(float s) { return s / 3600; }
// Seconds left over after whole minutes: 125 gives 5. A negative input gives a result of zero or
// below.
I TimeConverter::SecondsToSeconds_RealTime(I s) { return s % 60; }
float TimeConverter::SecondsToSeconds_RealTime(float s) { return std::fmod(s, 60.f); }

// An in-game hour lasts 3600 / 600 = 6 real seconds.
I TimeConverter::Hour_InGame_ToSeconds_Realtime(I h) { return Sat((L{h} * 3600) / K); }
float TimeConverter::Hour_InGame_ToSeconds_Realtime(float h) { return h * 3600 / KF; }
I TimeConverter::Minute_InGame_ToSeconds_Realtime(I m) { return Sat((L{m} * 60) / K); }
float TimeConverter::Minute_InGame_ToSeconds_Realtime(float m) { return m * 60 / KF; }
I TimeConverter::Hour_InGame_ToMinutes_Realtime(I h) { return Sat((L{h} * 60) / K); }
float TimeConverter::Hour_InGame_ToMinutes_Realtime(float h) { return h * 60 / KF; }
// Both divisions truncate, so 35,999 gives 0 and 36,000 gives 1. Dividing cannot leave the 32-bit
// range, so Sat is not needed.
I TimeConverter::Second_InGame_ToMinutes_Realtime(I s) { return (s / K) / 60; }
float TimeConverter::Second_InGame_ToMinutes_Realtime(float s) { return s / KF / 60; }
I TimeConverter::Minute_InGame_ToHours_Realtime(I m) { return (m / K) / 60; }
float TimeConverter::Minute_InGame_ToHours_Realtime(float m) { return m / KF / 60; }
I TimeConverter::Second_InGame_ToHours_Realtime(I s) { return (s / K) / 3600; }
float TimeConverter::Second_InGame_ToHours_Realtime(float s) { return s / KF / 3600; }

bool TimeConverter::IsAtLeastOneHour(I s) { return s >= 3600; }
bool TimeConverter::IsAtLeastOneHour(float s) { return s / 3600 >= 1; }
bool TimeConverter::IsAtLeastOneMinute(I s) { return s >= 60; }
bool TimeConverter::IsAtLeastOneMinute(float s) { return s / 60 >= 1; }

#undef K
#undef KF
