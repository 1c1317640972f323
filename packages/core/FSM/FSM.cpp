/*
 * Drives a state machine by calling the actions of its current state. SendEvent asks that state
 * for a transition, and ChangeToState runs the exit actions, moves the pointers and runs the enter
 * actions. Update, FixUpdate and Destroy go to the current state, and these calls share
 * RunActions. States are added before Start; until then updates do nothing and events are ignored
 * with a warning.
 */
#include "packages/core/FSM/FSM.h"

#include <string>

#include "engine/core/Debug.h"

namespace Ostrel::Core {

// The map owns the state and entries are not removed, so the returned pointer is valid as long as
// the machine. It is null for an id already in use.
FSMState* FSM::AddState(std::int32_t id) {
    if (stateMap.count(id)) {
        engine::Debug::LogWarning("The FSM already contains: " + std::to_string(id));
        return nullptr;
    }
    auto state = std::make_unique<FSMState>(id, this);
    FSMState* raw = state.get();
    stateMap.emplace(id, std::move(state));
    return raw;
}

void FSM::Start(std::int32_t stateId) {
    auto it = stateMap.find(stateId);
    if (it == stateMap.end()) {
        engine::Debug::LogWarning("The FSM doesn't contain: " + std::to_string(stateId));
        return;
    }
    // On a running machine this is an ordinary change: the current state's exit actions run first.
    ChangeToState(it->second.get());
}

// Exit actions run before the pointers move. Going from state 1 to state 2, OnExit still sees 1 as
// current, and OnEnter sees 2 as current and 1 as previous. Changing to the current state runs its
// exit and enter actions again.
void FSM::ChangeToState(FSMState* state) {
    if (currentState) ExitState(currentState);
    previousState = currentState;
    currentState = state;
    EnterState(state);
}

void FSM::EnterState(FSMState* state) { RunActions(state, StateActionType::OnEnter); }
void FSM::ExitState(FSMState* state) { RunActions(state, StateActionType::OnExit); }

void FSM::Update(float dt) { RunActions(currentState, StateActionType::OnUpdate, dt); }
void FSM::FixUpdate(float dt) { RunActions(currentState, StateActionType::OnFixUpdate, dt); }
void FSM::Destroy() { RunActions(currentState, StateActionType::OnDestroy); }

void FSM::SendEvent(std::int32_t eventId) {
    if (!currentState) {
        engine::Debug::LogWarning("The FSM " + name + " has not been started; event " + std::to_string(eventId) +
                                  " is ignored");
        return;
    }
    if (FSMState* target = currentState->GetTransition(eventId)) {
        ChangeToState(target);
        return;
    }
    engine::Debug::LogWarning("The current state has no transition for event " + std::to_string(eventId));
}

FSMState* FSM::ResolveTransition(std::int32_t eventId) const {
    return currentState ? currentState->GetTransition(eventId) : nullptr;
}

void FSM::RunActions(FSMState* state, StateActionType type, float dt) {
    if (!state || state->GetActions().empty()) return;
    // The guard compares against the current state at the start, not against the state argument,
    // so EnterState and ExitState also work for a state that is not current.
    FSMState* remembered = currentState;
    // A reference to the live list: with two actions, a third appended by the first is reached in
    // this same pass at index 2.
    const auto& actions = state->GetActions();
    // By index: an action may add or drop actions of the state.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // An earlier action changed state: the rest belong to a state no longer current.
        if (currentState != remembered) return;
        FSMAction* a = actions[i];
        switch (type) {
            case StateActionType::OnEnter: a->OnEnter(); break;
            case StateActionType::OnExit: a->OnExit(); break;
            case StateActionType::OnUpdate: a->OnUpdate(dt); break;
            case StateActionType::OnFixUpdate: a->OnFixUpdate(dt); break;
            case StateActionType::OnDestroy: a->OnDestroy(); break;
        }
    }
}

}  // namespace Ostrel::Core
