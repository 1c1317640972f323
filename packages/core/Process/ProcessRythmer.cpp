/*
 * Advances its manager once per Update; with useUnityTime off, nothing here steps it.
 */
#include "packages/core/Process/ProcessRythmer.h"

#include "engine/core/Time.h"

namespace Ostrel::Core {

void ProcessRythmer::Update() {
    if (useUnityTime) ProcessManager.UpdateProcesses(engine::Time::deltaTime());
}

}  // namespace Ostrel::Core
