#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// Frame time of the running Application. Inside FixedUpdate, deltaTime() is the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    static float fixedUnscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();  // caps the fixed-step accumulator per frame
    static void SetMaximumDeltaTime(float dt);
    static double timeAsDouble();  // scaled seconds since start
    static float time() { return static_cast<float>(timeAsDouble()); }
    static double unscaledTimeAsDouble();
    static float unscaledTime() { return static_cast<float>(unscaledTimeAsDouble()); }
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float fixedTime();
    static std::int64_t frameCount();
    static bool inFixedTimeStep();
};

// Frame pacing settings; the desktop loop honours them, headless runs ignore them.
class ApplicationSettings {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int vSyncCount();
    static void SetVSyncCount(int n);
};

// The device's wall clock and an unbiased monotonic clock. Tests can pin or advance both.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint Now();
    static double NowSeconds();  // seconds since the Unix epoch, with fractions
    // Seconds on a clock the user cannot move (does not jump with the wall clock).
    static double UnbiasedSeconds();
    static void SetFake(TimePoint now);  // freezes both clocks at `now` (tests)
    static void Advance(double seconds);  // moves a fake clock on
    static void ClearFake();
    static bool IsFake();
};

}  // namespace engine
