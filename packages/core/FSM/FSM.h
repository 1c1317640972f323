#pragma once
// A finite-state machine: integer states, transitions fired by integer events, and per state an
// ordered list of actions.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "packages/core/FSM/FSMAction.h"
#include "packages/core/FSM/FSMState.h"
#include "packages/core/FSM/StateActionType.h"

namespace Ostrel::Core {

class FSM {
public:
    explicit FSM(std::string name) : name(std::move(name)) {}
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    const std::string& Name() const { return name; }

    // Nothing when the id is taken.
    FSMState* AddState(std::int32_t id);
    void Start(std::int32_t stateId);
    void ChangeToState(FSMState* state);
    void EnterState(FSMState* state);
    void ExitState(FSMState* state);

    void Update(float dt);
    void FixUpdate(float dt);
    void Destroy();

    void SendEvent(std::int32_t eventId);
    FSMState* ResolveTransition(std::int32_t eventId) const;

    // 0 when there is none.
    std::int32_t GetCurrentState() const { return currentState ? currentState->GetId() : 0; }
    std::int32_t GetPreviousState() const { return previousState ? previousState->GetId() : 0; }

private:
    void RunActions(FSMState* state, StateActionType type, float dt = 0);

    std::string name;
    FSMState* currentState = nullptr;
    FSMState* previousState = nullptr;
    std::map<std::int32_t, std::unique_ptr<FSMState>> stateMap;
};

}  // namespace Ostrel::Core
