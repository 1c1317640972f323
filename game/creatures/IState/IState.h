#pragma once
// One state of a creature, child or bot: entered, executed once per tick while current, exited.
// A state is made once by its owner and lives as long as the owner.
class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void Execute() = 0;
    virtual void OnExit() = 0;
};
