#pragma once
#include "packages/core/Process/Sample/CountDownProcess.h"

namespace Ostrel::Core {

// The same count, but a pause only stores the flag; on iOS the count stands still while paused.
class CountDownProcessPause : public CountDownProcess {
public:
    using CountDownProcess::CountDownProcess;

    void Update(float dt) override;
    void Pause(bool isPause) override { isPaused = isPause; }

    bool IsPaused() const { return isPaused; }

private:
    // Builds of this game never run on iOS.
    static constexpr bool kIsIOS = false;
    bool isPaused = false;
};

}  // namespace Ostrel::Core
