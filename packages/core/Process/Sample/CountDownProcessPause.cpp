/*
 * Forwards each step to the base count unless kIsIOS and isPaused both hold.
 */
#include "packages/core/Process/Sample/CountDownProcessPause.h"

namespace Ostrel::Core {

void CountDownProcessPause::Update(float dt) {
    if (kIsIOS && isPaused) return;
    CountDownProcess::Update(dt);
}

}  // namespace Ostrel::Core
