/*
 * Connects the base class's vector interpolation to a transform: the base advances the time and
 * computes current, then calls Apply to write it as a position.
 */
#include "packages/core/Process/Sample/TransformInterpolateProcess.h"

#include <utility>

namespace Ostrel::Core {

using engine::Vector3;

TransformInterpolateProcess::TransformInterpolateProcess(engine::Transform* target, const Vector3& from,
                                                         const Vector3& to, float duration, bool isWorld, float delay,
                                                         Curve curve, Completion onComplete)
    : Vector3InterpolateProcess(from, to, duration, delay, std::move(curve), std::move(onComplete)),
      target(target),
      isWorld(isWorld) {}

void TransformInterpolateProcess::Apply() {
    engine::Transform* tr = target.get();
    // A lost target only skips the write; the base keeps counting to the end of the duration.
    if (!tr) return;
    if (isWorld)
        tr->SetPosition(current);
    else
        tr->SetLocalPosition(current);
}

}  // namespace Ostrel::Core
