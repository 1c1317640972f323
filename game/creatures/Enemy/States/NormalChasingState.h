#pragma once
// Harmless animals walk to one of their patrol points, then stand again.
#include "game/creatures/IState/IState.h"

class Enemy;

class NormalChasingState : public IState {
public:
    explicit NormalChasingState(Enemy* e) : enemy(e) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    Enemy* enemy;
};
