#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "packages/core/Process/Sample/LinearInterpolateProcess.h"

namespace Ostrel::Core {

// Slides a transform's world x between two values.
class TransformMoveXProcess : public LinearInterpolateProcess {
public:
    TransformMoveXProcess(engine::Transform* target, float start, float end, float speed);

    // Restarts from `start`, heading for `end`.
    void SetInfo(float start, float end);
    void Update(float dt) override;

private:
    engine::Ref<engine::Transform> target;
};

}  // namespace Ostrel::Core
