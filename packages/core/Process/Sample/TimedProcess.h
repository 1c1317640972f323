#pragma once
#include "packages/core/Process/Process.h"

namespace Ostrel::Core {

// Runs for a fixed duration; subclasses react in TimeUpdated.
class TimedProcess : public Process {
public:
    explicit TimedProcess(float duration) : duration(duration) {}

    void Update(float dt) override;
    void Pause(bool) override {}
    void OnBegin() override {}
    void OnTerminate() override;

    // A zero or negative duration counts as already complete (1), never 0/0.
    float TimePortion() const;
    float Duration() const { return duration; }
    float Elapsed() const { return t; }

protected:
    virtual void TimeUpdated() {}

    float duration = 0;
    float t = 0;
};

}  // namespace Ostrel::Core
