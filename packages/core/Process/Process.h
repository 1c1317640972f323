#pragma once
// A small time-stepped task that a ProcessManager advances each frame.
#include <memory>
#include <vector>

#include "packages/core/Process/ProcessEvent.h"
#include "packages/core/Process/ProcessState.h"

namespace Ostrel::Core {

class Process {
public:
    Process() { Attached.reserve(5); }
    virtual ~Process() = default;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    virtual void Update(float dt) = 0;
    virtual void Pause(bool isPause) = 0;
    virtual void OnBegin() = 0;
    virtual void OnTerminate() = 0;

    void Start();
    void Terminate() { state_ = ProcessState::TERMINATED; }
    void Cancel();
    void Attach(std::shared_ptr<Process> process);
    void InvokeTerminateCallback();

    ProcessState State() const { return state_; }

    ProcessEvent<> TerminateCallback;
    // Started by the manager when this process terminates.
    std::vector<std::shared_ptr<Process>> Attached;

private:
    friend class ProcessManager;
    ProcessState state_ = ProcessState::CREATED;
};

}  // namespace Ostrel::Core
