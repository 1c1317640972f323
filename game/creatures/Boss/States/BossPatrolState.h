#pragma once
// After the kill: the boss waits 3 s, then leaves.
#include "engine/math/Vector3.h"
#include "game/creatures/IState/IState.h"

class Boss_;

class BossPatrolState : public IState {
public:
    explicit BossPatrolState(Boss_* b) : enemy(b) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    Boss_* enemy;
    float timer = 0;
};
