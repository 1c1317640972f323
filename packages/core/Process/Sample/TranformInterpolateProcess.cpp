/*
 * Moves the target along a straight line, turning elapsed time and speed into a fraction of the
 * distance measured at construction. The clock runs even when the target is gone, so the process
 * still ends on time.
 */
#include "packages/core/Process/Sample/TranformInterpolateProcess.h"

#include <algorithm>

namespace Ostrel::Core {

TranformInterpolateProcess::TranformInterpolateProcess(engine::Transform* target, const engine::Vector3& startPosition,
                                                       const engine::Vector3& endPosition, float speed)
    : target(target),
      startPosition(startPosition),
      endPosition(endPosition),
      speed(speed),
      journeyLength(engine::Vector3::Distance(startPosition, endPosition)) {}

void TranformInterpolateProcess::Update(float dt) {
    timer += dt;
    // No distance to cover: already there (0/0 would put NaN into the position).
    const float fraction = journeyLength > 0 ? timer * speed / journeyLength : 1.0f;
    // The clamp lands a large step exactly on endPosition: length 10, speed 4 and timer 3 give
    // 1.2, used as 1. It is written before Terminate because OnTerminate does nothing here.
    if (engine::Transform* t = target.get())
        t->SetPosition(startPosition + (endPosition - startPosition) * std::clamp(fraction, 0.0f, 1.0f));
    if (fraction >= 1.0f) Terminate();
}

}  // namespace Ostrel::Core
