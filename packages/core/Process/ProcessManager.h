#pragma once
#include <memory>
#include <vector>

#include "packages/core/Process/Process.h"

namespace Ostrel::Core {

class ProcessManager {
public:
    ProcessManager();

    void LaunchProcess(std::shared_ptr<Process> process);
    // Follow-ups of a process that terminates in this pass start at its end and are first
    // updated in the next pass.
    void UpdateProcesses(float dt);
    void PauseProcesses(bool isPause);

    const std::vector<std::shared_ptr<Process>>& Processes() const { return processes; }

private:
    void TerminateProcess(const std::shared_ptr<Process>& process);

    std::vector<std::shared_ptr<Process>> processes;
    std::vector<std::shared_ptr<Process>> toRemove;
    std::vector<std::shared_ptr<Process>> toStart;
};

}  // namespace Ostrel::Core
