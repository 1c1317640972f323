#pragma once
// Keys of the creature state machines. Each kind registers its own patrol, chase and attack
// implementation under PatrolState, ChaseState and AtkState; ChaseState and AtkState are keys only.
// DieState, IdleState, StunState and BaseState are part of the family but nothing registers or
// derives from them.
#include "game/creatures/IState/IState.h"

class Enemy;

class ChaseState : public IState {
public:
    explicit ChaseState(Enemy* e = nullptr) : enemy(e) {}
    void OnEnter() override {}
    void Execute() override {}
    void OnExit() override {}
    Enemy* enemy;
};

class AtkState : public IState {
public:
    explicit AtkState(Enemy* e = nullptr) : enemy(e) {}
    void OnEnter() override {}
    void Execute() override {}
    void OnExit() override {}
    Enemy* enemy;
};

class DieState : public IState {
public:
    void OnEnter() override {}
    void Execute() override {}
    void OnExit() override {}
};

class IdleState : public IState {
public:
    void OnEnter() override {}
    void Execute() override {}
    void OnExit() override {}
};

class StunState : public IState {
public:
    void OnEnter() override {}
    void Execute() override {}
    void OnExit() override {}
};

template <class T>
class BaseState : public IState {
public:
    explicit BaseState(T* owner) : enemy(owner) {}
    T* enemy;
};
