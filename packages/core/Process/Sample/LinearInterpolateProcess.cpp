/*
 * Adds speed * dt on each step and terminates on the step that finds the value within epsilon of
 * the end.
 */
#include "packages/core/Process/Sample/LinearInterpolateProcess.h"

#include <cmath>

namespace Ostrel::Core {

void LinearInterpolateProcess::Update(float dt) {
    if (std::fabs(current - end) > epsilon) {
        current += speed * dt;
        TimeUpdateCallback.Invoke(current);
    } else {
        Terminate();
    }
}

void LinearInterpolateProcess::OnTerminate() {
    // Snaps to the end, so listeners finish on the exact value.
    current = end;
    TimeUpdateCallback.Invoke(current);
}

}  // namespace Ostrel::Core
