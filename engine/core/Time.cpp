/*
 * Reports frame time from the current Application, and holds the frame pacing settings and a wall
 * clock that can be faked. The Time getters read the Application's fields and fall back to
 * constants when there is none; the Time setters then do nothing. Pacing settings and fake clock
 * state are file-level variables, so they do not depend on an Application and last as long as the
 * process.
 */
#include "engine/core/Time.h"

#include <time.h>

#include "engine/core/Application.h"

namespace engine {

namespace {
int g_targetFrameRate = -1;
int g_vSync = 1;
bool g_fake = false;
WallClock::TimePoint g_fakeNow;
double g_fakeUnbiased = 0;
}  // namespace

float Time::deltaTime() {
    Application* a = Application::Current();
    if (!a) return 0;
    // Code shared between the two kinds of update can multiply by deltaTime() in both, as the
    // value follows the step that is running.
    return a->inFixed_ ? a->fixedDeltaTime_ : a->deltaTime_;
}
float Time::unscaledDeltaTime() {
    Application* a = Application::Current();
    if (!a) return 0;
    return a->inFixed_ ? a->fixedDeltaTime_ : a->unscaledDeltaTime_;
}
float Time::fixedDeltaTime() {
    Application* a = Application::Current();
    return a ? a->fixedDeltaTime_ : 0.02f;
}
void Time::SetFixedDeltaTime(float dt) {
    // Zero, negative and NaN steps all fail dt > 0 and leave the old step in place.
    if (Application* a = Application::Current(); a && dt > 0) a->fixedDeltaTime_ = dt;
}
float Time::fixedUnscaledDeltaTime() { return fixedDeltaTime(); }
float Time::timeScale() {
    Application* a = Application::Current();
    return a ? a->timeScale_ : 1;
}
void Time::SetTimeScale(float s) {
    // A negative scale becomes 0 instead of being ignored: time can stop but not run backwards.
    if (Application* a = Application::Current()) a->timeScale_ = s < 0 ? 0 : s;
}
float Time::maximumDeltaTime() {
    Application* a = Application::Current();
    return a ? a->maximumDeltaTime_ : 1.0f / 3.0f;
}
void Time::SetMaximumDeltaTime(float dt) {
    if (Application* a = Application::Current(); a && dt > 0) a->maximumDeltaTime_ = dt;
}
double Time::timeAsDouble() {
    Application* a = Application::Current();
    // Switches clocks in the same way as deltaTime(), so the two agree inside a fixed step.
    return a ? (a->inFixed_ ? a->fixedTime_ : a->time_) : 0;
}
double Time::unscaledTimeAsDouble() {
    Application* a = Application::Current();
    return a ? a->unscaledTime_ : 0;
}
float Time::fixedTime() {
    Application* a = Application::Current();
    return a ? static_cast<float>(a->fixedTime_) : 0;
}
std::int64_t Time::frameCount() {
    Application* a = Application::Current();
    return a ? a->frame_ : 0;
}
bool Time::inFixedTimeStep() {
    Application* a = Application::Current();
    return a && a->inFixed_;
}

int ApplicationSettings::targetFrameRate() { return g_targetFrameRate; }
void ApplicationSettings::SetTargetFrameRate(int fps) { g_targetFrameRate = fps; }
int ApplicationSettings::vSyncCount() { return g_vSync; }
void ApplicationSettings::SetVSyncCount(int n) { g_vSync = n < 0 ? 0 : n; }

WallClock::TimePoint WallClock::Now() { return g_fake ? g_fakeNow : std::chrono::system_clock::now(); }

double WallClock::NowSeconds() {
    return std::chrono::duration<double>(Now().time_since_epoch()).count();
}

double WallClock::UnbiasedSeconds() {
    if (g_fake) return g_fakeUnbiased;
    timespec ts{};
    // On Linux this clock also counts time spent suspended, and setting the system time does not
    // move it.
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

void WallClock::SetFake(TimePoint now) {
    g_fake = true;
    g_fakeNow = now;
    // Restarts at 1000 whatever `now` is: after Advance(5) it reads 1005, and another SetFake
    // takes it back to 1000. Compare only readings taken since the last SetFake.
    g_fakeUnbiased = 1000.0;
}
void WallClock::Advance(double seconds) {
    if (!g_fake) return;
    // The cast cuts the step to whole ticks of the system clock, while the unbiased clock keeps
    // the full fraction.
    g_fakeNow += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    g_fakeUnbiased += seconds;
}
void WallClock::ClearFake() { g_fake = false; }
bool WallClock::IsFake() { return g_fake; }

}  // namespace engine
