/*
 * Declares a state with an id, a table from event to next state, and a list of actions. FSM owns
 * the states and moves between them using GetTransition, while FSMAction objects register
 * themselves.
 */
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Ostrel::Core {

class FSM;
class FSMAction;

class FSMState {
public:
    FSMState(std::int32_t id, FSM* owner) : id(id), owner(owner) {}
    ~FSMState();
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    // The first transition for an event wins; a second is logged and dropped.
    void AddTransition(std::int32_t eventId, FSMState* target);
    FSMState* GetTransition(std::int32_t eventId) const;
    // A live reference: its contents change as actions are made or destroyed.
    const std::vector<FSMAction*>& GetActions() const { return actions; }
    std::int32_t GetId() const { return id; }
    FSM* GetOwner() const { return owner; }
    void SendEvent(std::int32_t eventId);
    void AddAction(FSMAction* action);

private:
    friend class FSMAction;
    void Forget(FSMAction* action);

    std::int32_t id;
    FSM* owner;
    // Targets are not owned; they must exist for as long as events can lead to them.
    std::unordered_map<std::int32_t, FSMState*> transitionMap;
    // Not owned; run from front to back.
    std::vector<FSMAction*> actions;
};

}  // namespace Ostrel::Core
