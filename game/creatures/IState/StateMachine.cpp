/*
 * Keeps an owner's states in a small list searched by type key and drives the exit, lookup and
 * enter sequence of a switch.
 */
#include "game/creatures/IState/StateMachine.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Debug.h"

std::string StateMachine::KeyName(std::type_index key) {
    int status = 0;
    char* name = abi::__cxa_demangle(key.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : key.name();
    // The demangler allocates its result with malloc, so it must be freed here; freeing null after
    // a failure does nothing.
    std::free(name);
    return out;
}

void StateMachine::Register(std::type_index key, std::unique_ptr<IState> state) {
    if (!state || Get(key)) return;
    states_.emplace_back(key, std::move(state));
}

IState* StateMachine::Get(std::type_index key) const {
    for (const auto& [k, s] : states_)
        if (k == key) return s.get();
    return nullptr;
}

bool StateMachine::ChangeState(std::type_index key, std::string_view owner) {
    if (current_) current_->OnExit();
    IState* next = Get(key);
    if (!next) {
        engine::Debug::LogErrorFormat("[{}] no state registered under {}", owner, KeyName(key));
        return false;
    }
    // Set before OnEnter, so that a switch made inside OnEnter exits this state and its own choice
    // is not overwritten afterwards.
    current_ = next;
    next->OnEnter();
    return true;
}
