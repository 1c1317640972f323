/*
 * Steps the running processes by index, then removes the finished ones, then starts the follow-ups
 * they had attached. Removals and starts wait in toRemove and toStart until the walk is over, so
 * indices stay valid. A cancelled process is dropped without OnTerminate, its callback or its
 * follow-ups.
 */
#include "packages/core/Process/ProcessManager.h"

#include <algorithm>

namespace Ostrel::Core {

ProcessManager::ProcessManager() {
    processes.reserve(100);
    toRemove.reserve(20);
    toStart.reserve(20);
}

void ProcessManager::LaunchProcess(std::shared_ptr<Process> process) {
    if (!process) return;
    // Listed before Start, so a process launched from within OnBegin comes after it.
    processes.push_back(process);
    process->Start();
}

void ProcessManager::UpdateProcesses(float dt) {
    // By index: an update may launch processes, which join this pass.
    for (std::size_t i = 0; i < processes.size(); ++i) {
        // A copy, because a launch during Update may reallocate the vector under a reference.
        std::shared_ptr<Process> p = processes[i];
        p->Update(dt);
        switch (p->State()) {
            case ProcessState::CANCELLED:
                toRemove.push_back(p);
                break;
            case ProcessState::TERMINATED:
                TerminateProcess(p);
                break;
            default:
                break;
        }
    }
    for (const auto& p : toRemove) {
        auto it = std::find(processes.begin(), processes.end(), p);
        if (it != processes.end()) processes.erase(it);
    }
    toRemove.clear();
    // Swapped out first: a follow-up's OnBegin may queue more.
    std::vector<std::shared_ptr<Process>> starting;
    starting.swap(toStart);
    for (auto& p : starting) LaunchProcess(p);
    starting.clear();
    if (toStart.empty()) toStart.swap(starting);  // keeps the reserved buffer
}

void ProcessManager::TerminateProcess(const std::shared_ptr<Process>& process) {
    process->OnTerminate();
    process->InvokeTerminateCallback();
    // A process that restarted itself in either stays.
    if (process->State() == ProcessState::TERMINATED) toRemove.push_back(process);
    // Queued even when the process restarted itself above.
    for (const auto& next : process->Attached) toStart.push_back(next);
}

void ProcessManager::PauseProcesses(bool isPause) {
    for (std::size_t i = 0; i < processes.size(); ++i) {
        std::shared_ptr<Process> p = processes[i];
        // Finished processes can still be listed here, for instance between a Terminate call and
        // the next pass.
        if (p->State() != ProcessState::TERMINATED && p->State() != ProcessState::CANCELLED) p->Pause(isPause);
    }
}

}  // namespace Ostrel::Core
