/*
 * Drops the count by one each time the timer reaches a second and reports it to listeners;
 * reaching endNumber terminates the process. Pause notes a clock reading, and resume subtracts the
 * whole seconds that passed.
 */
#include "packages/core/Process/Sample/CountDownProcess.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace Ostrel::Core {
namespace {
long long UnbiasedWholeSeconds() { return static_cast<long long>(std::floor(engine::WallClock::UnbiasedSeconds())); }
}  // namespace

void CountDownProcess::Update(float dt) {
    timer += dt;
    if (timer < 1.0f) return;
    --current;
    TimeUpdateCallback.Invoke(current);
    if (current > endNumber)
        timer = 0;
    else
        Terminate();
}

void CountDownProcess::Pause(bool isPause) {
    if (isPause) {
        pauseStart = UnbiasedWholeSeconds();
        pauseNoted = true;
        return;
    }
    // A resume with no noted pause changes nothing.
    if (!pauseNoted) return;
    pauseNoted = false;
    pausedTime = std::max(0LL, UnbiasedWholeSeconds() - pauseStart);
    // With current 10 and endNumber 0, a pause of 4 seconds leaves 6, and one of 15 gives -5,
    // raised to 0, which terminates.
    const long long left = std::max<long long>(endNumber, static_cast<long long>(current) - pausedTime);
    current = static_cast<int>(left);
    if (current <= endNumber) Terminate();
}

void CountDownProcess::OnBegin() {
    timer = 0;
    pausedTime = 0;
    pauseStart = 0;
    pauseNoted = false;
    current = startNumber;
    TimeUpdateCallback.Invoke(current);
}

void CountDownProcess::OnTerminate() { current = endNumber; }

}  // namespace Ostrel::Core
