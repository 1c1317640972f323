#pragma once
#include "engine/core/Component.h"
#include "packages/core/Process/ProcessManager.h"

namespace Ostrel::Core {

// Steps its own process manager with the scaled frame time.
class ProcessRythmer : public engine::Component {
public:
    void Update() override;

    bool useUnityTime = true;
    Ostrel::Core::ProcessManager ProcessManager;
};

}  // namespace Ostrel::Core
