#pragma once
#include <string>

namespace Ostrel::Core {

class FSMState;

// Something a state does on enter, update, fixed update, exit and destroy. The action is owned
// by whoever made it; it leaves its state's list when it is destroyed, and a destroyed state
// lets go of its actions.
class FSMAction {
public:
    explicit FSMAction(FSMState* owner);
    virtual ~FSMAction();
    FSMAction(const FSMAction&) = delete;
    FSMAction& operator=(const FSMAction&) = delete;

    FSMState* owner() const { return owner_; }

    virtual void OnEnter() {}
    virtual void OnUpdate(float dt) {}
    virtual void OnFixUpdate(float dt) {}
    virtual void OnExit() {}
    virtual void OnDestroy() {}

    // The action's text in logs: its class name.
    virtual std::string ToString() const;

private:
    friend class FSMState;
    FSMState* owner_ = nullptr;
};

}  // namespace Ostrel::Core
