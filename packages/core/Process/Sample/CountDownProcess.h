#pragma once
#include "packages/core/Process/Process.h"
#include "packages/core/Process/ProcessEvent.h"

namespace Ostrel::Core {

// Counts whole seconds down from a start number to an end number. Time spent in an
// application pause is taken off on resume, measured on the unbiased clock.
class CountDownProcess : public Process {
public:
    CountDownProcess(int startNumber, int endNumber) : startNumber(startNumber), endNumber(endNumber) {}

    void Update(float dt) override;
    void Pause(bool isPause) override;
    void OnBegin() override;
    void OnTerminate() override;

    int Current() const { return current; }

    ProcessEvent<int> TimeUpdateCallback;

protected:
    int startNumber = 0;
    int endNumber = 0;
    int current = 0;
    float timer = 0;
    long long pausedTime = 0;
    long long pauseStart = 0;
    bool pauseNoted = false;
};

}  // namespace Ostrel::Core
