#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "packages/core/Process/Process.h"

namespace Ostrel::Core {

// Moves a transform from start to end at a speed in units per second.
class TranformInterpolateProcess : public Process {
public:
    TranformInterpolateProcess(engine::Transform* target, const engine::Vector3& startPosition,
                               const engine::Vector3& endPosition, float speed);

    void Update(float dt) override;
    void Pause(bool) override {}
    void OnBegin() override {}
    void OnTerminate() override {}

private:
    engine::Ref<engine::Transform> target;
    engine::Vector3 startPosition, endPosition;
    float speed = 0;
    float journeyLength = 0;
    float timer = 0;
};

}  // namespace Ostrel::Core
