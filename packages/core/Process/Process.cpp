/*
 * State changes and follow-up bookkeeping that ProcessManager relies on when it steps a process.
 */
#include "packages/core/Process/Process.h"

#include "engine/core/Debug.h"

namespace Ostrel::Core {

void Process::Start() {
    // Set first, so that an OnBegin that terminates or cancels keeps its state.
    state_ = ProcessState::STARTED;
    OnBegin();
}

void Process::Cancel() {
    engine::Debug::Log("count down Cancel");
    state_ = ProcessState::CANCELLED;
}

void Process::Attach(std::shared_ptr<Process> process) {
    if (process) Attached.push_back(std::move(process));
}

void Process::InvokeTerminateCallback() {
    if (TerminateCallback.HasListeners()) TerminateCallback.Invoke();
}

}  // namespace Ostrel::Core
