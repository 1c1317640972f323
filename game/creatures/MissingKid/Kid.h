#pragma once
// A lost child: waits scared in its camp, follows its rescuer once rescued and, home at the fire,
// walks between random points near it for good. Its object carries the tag "KId".
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/core/Others/Outline.h"
#include "game/core/ScriptData/KidType.h"
#include "game/creatures/IState/StateMachine.h"
#include "game/creatures/MissingKid/KidState.h"
#include "game/creatures/MissingKid/States/KidStates.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class Kid : public Ostrel::Core::TickableBehaviour {
public:
    bool _isScare = false;
    bool _isMove = false;
    bool _isJumping = false;
    bool _isRescued = false;
    KidType type = KidType::None;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<Outline> outLine;
    KidState _state = KidState::Idle;
    float jumpHeight = 2;
    float jumpDuration = 0.5f;

    // Before the hub's start-up, so a child loaded as rescued is not sent back to its fear.
    int ExecutionOrder() const override { return -1; }
    void Awake() override;
    void Start() override;
    void OnTickableUpdated(float dt) override;
    void OnTriggerEnter(engine::Collider* other) override;

    template <class T>
    bool ChangeState() {
        return _states.ChangeState<T>(gameObject() ? gameObject()->name() : std::string("Kid"));
    }
    const StateMachine& states() const { return _states; }
    void Jump();
    // The agent exists, is active and enabled, and stands on the navigation mesh.
    bool AgentUsable() const;

private:
    engine::Routine JumpRoutine();
    StateMachine _states;
    engine::Coroutine jumpRoutine_;
};
