/*
 * Adds a transform to the vector interpolation. Update is overridden to test the target before the
 * base step runs, and Apply receives each value that the base has computed in current.
 */
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "packages/core/Process/Sample/Vector3InterpolateProcess.h"

namespace Ostrel::Core {

// Scales a transform locally; a destroyed transform cancels the process.
class TransformScaleProcess : public Vector3InterpolateProcess {
public:
    TransformScaleProcess(engine::Transform* target, const engine::Vector3& from, const engine::Vector3& to,
                          float duration, float delay = 0, Curve curve = {}, Completion onComplete = {});

    void Update(float dt) override;

protected:
    void Apply() override;

private:
    engine::Ref<engine::Transform> target;
};

}  // namespace Ostrel::Core
