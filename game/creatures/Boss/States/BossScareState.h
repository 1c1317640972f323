#pragma once
// Held off by the burning fire: the boss waits, then leaves (or hunts again once the fire is out).
#include "engine/math/Vector3.h"
#include "game/creatures/IState/IState.h"

class Boss_;

class BossScareState : public IState {
public:
    explicit BossScareState(Boss_* b) : enemy(b) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    Boss_* enemy;
    float _scareTime = 10;
    float _timer = 0;
};
