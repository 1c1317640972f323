/*
 * Counts elapsed time up to a fixed duration and reports to subclasses through TimeUpdated, while
 * running and at the end.
 */
#include "packages/core/Process/Sample/TimedProcess.h"

namespace Ostrel::Core {

void TimedProcess::Update(float dt) {
    t += dt;
    if (t >= duration)
        Terminate();
    else
        TimeUpdated();
}

void TimedProcess::OnTerminate() {
    // Drops the overshoot, so the last TimeUpdated sees a TimePortion of exactly 1 for a positive
    // duration.
    t = duration;
    TimeUpdated();
}

float TimedProcess::TimePortion() const { return duration > 0 ? t / duration : 1.0f; }

}  // namespace Ostrel::Core
