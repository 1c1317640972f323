/*
 * Keeps an action registered with its state from construction to destruction.
 */
#include "packages/core/FSM/FSMAction.h"

#include <typeinfo>

#include "engine/core/Object.h"
#include "packages/core/FSM/FSMState.h"

namespace Ostrel::Core {

FSMAction::FSMAction(FSMState* owner) : owner_(owner) {
    // AddAction checks owner(), so owner_ has to be set before this call.
    if (owner_) owner_->AddAction(this);
}

FSMAction::~FSMAction() {
    // Null when the state was destroyed first, in which case there is no list to leave.
    if (owner_) owner_->Forget(this);
}

std::string FSMAction::ToString() const { return engine::Object::Demangle(typeid(*this).name()); }

}  // namespace Ostrel::Core
