/*
 * Adds a transform to the vector interpolation. Delay, timing, easing and completion stay in the
 * base class, which calls Apply after each new value of current; isWorld is chosen once, at
 * construction.
 */
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "packages/core/Process/Sample/Vector3InterpolateProcess.h"

namespace Ostrel::Core {

// Moves a transform's world or local position.
class TransformInterpolateProcess : public Vector3InterpolateProcess {
public:
    TransformInterpolateProcess(engine::Transform* target, const engine::Vector3& from, const engine::Vector3& to,
                                float duration, bool isWorld = true, float delay = 0, Curve curve = {},
                                Completion onComplete = {});

protected:
    void Apply() override;

private:
    engine::Ref<engine::Transform> target;
    bool isWorld = true;
};

}  // namespace Ostrel::Core
