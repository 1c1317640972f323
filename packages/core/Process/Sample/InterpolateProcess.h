#pragma once
#include "packages/core/Process/Sample/TimedProcess.h"

namespace Ostrel::Core {

// A value from start to end over the duration.
class InterpolateProcess : public TimedProcess {
public:
    InterpolateProcess(float duration, float startValue, float endValue)
        : TimedProcess(duration), startValue(startValue), endValue(endValue) {}

    float CurrentValue() const { return startValue + (endValue - startValue) * TimePortion(); }

protected:
    float startValue = 0;
    float endValue = 0;
};

}  // namespace Ostrel::Core
