/*
 * Runs the base vector interpolation only while the target exists, and writes each result as the
 * local scale through Apply.
 */
#include "packages/core/Process/Sample/TransformScaleProcess.h"

#include <utility>

namespace Ostrel::Core {

using engine::Vector3;

TransformScaleProcess::TransformScaleProcess(engine::Transform* target, const Vector3& from, const Vector3& to,
                                             float duration, float delay, Curve curve, Completion onComplete)
    : Vector3InterpolateProcess(from, to, duration, delay, std::move(curve), std::move(onComplete)), target(target) {}

void TransformScaleProcess::Update(float dt) {
    // Tested ahead of the base step, so a lost target ends the process even during the delay.
    if (!target) {
        Cancel();
        return;
    }
    Vector3InterpolateProcess::Update(dt);
}

void TransformScaleProcess::Apply() {
    if (engine::Transform* tr = target.get()) tr->SetLocalScale(current);
}

}  // namespace Ostrel::Core
