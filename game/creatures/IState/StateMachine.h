#pragma once
// The states of one owner, keyed by a type, and the current one. A switch exits the current
// state, looks the key up, makes that state current and enters it; switching to the current key
// exits and re-enters it, and a switch made inside OnEnter or Execute wins over the outer one.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/creatures/IState/IState.h"

class StateMachine {
public:
    // Readable name of a key type for logs.
    static std::string KeyName(std::type_index key);

    // Registers `state` under Key; a second registration of a key keeps the first.
    template <class Key>
    void Register(std::unique_ptr<IState> state) {
        Register(std::type_index(typeid(Key)), std::move(state));
    }
    void Register(std::type_index key, std::unique_ptr<IState> state);

    // False (with an error naming `owner` and the key) when nothing is registered under Key; the
    // state left stays current, already exited.
    template <class Key>
    bool ChangeState(std::string_view owner) {
        return ChangeState(std::type_index(typeid(Key)), owner);
    }
    bool ChangeState(std::type_index key, std::string_view owner);

    template <class Key>
    IState* Get() const {
        return Get(std::type_index(typeid(Key)));
    }
    IState* Get(std::type_index key) const;
    template <class Key>
    bool Has() const {
        return Get<Key>() != nullptr;
    }
    // Whether the current state is the one registered under Key.
    template <class Key>
    bool IsCurrent() const {
        IState* s = Get<Key>();
        return s && s == current_;
    }

    IState* current() const { return current_; }
    // Forgets the current state without exiting it (a pooled owner starting a new life).
    void ClearCurrent() { current_ = nullptr; }
    int count() const { return static_cast<int>(states_.size()); }

private:
    std::vector<std::pair<std::type_index, std::unique_ptr<IState>>> states_;
    IState* current_ = nullptr;
};
