/*
 * Blends between two vectors: Update counts down the delay, then passes the time portion to
 * Evaluate, which eases it, stores current and calls Apply. OnTerminate evaluates at 1 before
 * onComplete runs, so the callback sees the final value.
 */
#include "packages/core/Process/Sample/Vector3InterpolateProcess.h"

#include <utility>

namespace Ostrel::Core {

using engine::Vector3;

Vector3InterpolateProcess::Vector3InterpolateProcess(const Vector3& from, const Vector3& to, float duration, float delay,
                                                     Curve curve, Completion onComplete)
    : from(from),
      to(to),
      current(from),
      duration(duration),
      delay(delay),
      delaying(delay > 0),
      curve(std::move(curve)),
      onComplete(std::move(onComplete)) {
    Attached.clear();
}

void Vector3InterpolateProcess::Evaluate(float k) {
    // The eased factor is not clamped, so a curve may overshoot: 1.1 goes a tenth past `to`. The
    // end value is exactly `to` only if the curve maps 1 to 1.
    if (curve) k = curve(k);
    current = from + (to - from) * k;
    Apply();
}

void Vector3InterpolateProcess::Update(float dt) {
    if (delaying) {
        t += dt;
        if (t >= delay) {
            // Time beyond the delay is dropped; the blend starts on the next Update.
            t = 0;
            delaying = false;
        }
        return;
    }
    t += dt;
    // Tested before the division, so a zero duration never divides by zero.
    if (t >= duration)
        Terminate();
    else
        Evaluate(t / duration);
}

void Vector3InterpolateProcess::OnTerminate() {
    t = duration;
    Evaluate(1.0f);
    if (onComplete) onComplete();
}

}  // namespace Ostrel::Core
