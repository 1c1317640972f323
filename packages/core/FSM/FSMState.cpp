/*
 * Holds what one state knows: where events lead and which actions run, in the order they were
 * added. The machine reads both; actions enter and leave the list from their own constructor and
 * destructor.
 */
#include "packages/core/FSM/FSMState.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "packages/core/FSM/FSM.h"
#include "packages/core/FSM/FSMAction.h"

namespace Ostrel::Core {

FSMState::~FSMState() {
    // Actions may outlive the state. Clearing their owner keeps their destructors from calling
    // Forget on a destroyed state.
    for (FSMAction* a : actions)
        if (a->owner_ == this) a->owner_ = nullptr;
}

void FSMState::AddTransition(std::int32_t eventId, FSMState* target) {
    if (transitionMap.count(eventId)) {
        engine::Debug::LogError(fmt::format("state {0} already contains transition for {1}", id, eventId));
        return;
    }
    transitionMap.emplace(eventId, target);
}

FSMState* FSMState::GetTransition(std::int32_t eventId) const {
    auto it = transitionMap.find(eventId);
    // A transition stored with a null target reads the same as having none.
    return it == transitionMap.end() ? nullptr : it->second;
}

void FSMState::SendEvent(std::int32_t eventId) {
    // The machine resolves the event against its current state, which need not be this one.
    if (owner) owner->SendEvent(eventId);
}

void FSMState::AddAction(FSMAction* action) {
    if (!action) return;
    if (std::find(actions.begin(), actions.end(), action) != actions.end()) {
        engine::Debug::LogWarning("This state already contains " + action->ToString());
        return;
    }
    // Keeps an action in the list of its own state alone, the one whose Forget its destructor will
    // call.
    if (action->owner() != this) {
        engine::Debug::LogWarning("This state doesn't own " + action->ToString());
        return;
    }
    actions.push_back(action);
}

void FSMState::Forget(FSMAction* action) { std::erase(actions, action); }

}  // namespace Ostrel::Core
