#pragma once
// Harmless animals stand still for 1 or 2 s, then walk.
#include "game/creatures/IState/IState.h"

class Enemy;

class NormalPatrolState : public IState {
public:
    explicit NormalPatrolState(Enemy* e) : enemy(e) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override {}

    Enemy* enemy;
    float timer = 0;
};
