#pragma once
#include "packages/core/Process/Process.h"
#include "packages/core/Process/ProcessEvent.h"

namespace Ostrel::Core {

// Moves a value toward an end at a signed speed until it is within epsilon of it.
class LinearInterpolateProcess : public Process {
public:
    LinearInterpolateProcess(float start, float end, float speed, float epsilon)
        : start(start), end(end), speed(speed), epsilon(epsilon), current(start) {}

    void Update(float dt) override;
    void Pause(bool) override {}
    void OnBegin() override {}
    void OnTerminate() override;

    float Current() const { return current; }

    ProcessEvent<float> TimeUpdateCallback;

protected:
    float start = 0;
    float end = 0;
    float speed = 0;
    float epsilon = 0;
    float current = 0;
};

}  // namespace Ostrel::Core
