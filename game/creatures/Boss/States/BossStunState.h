#pragma once
// Stunned by the fire's core: the boss leaves 2 s later (real time).
#include "engine/math/Vector3.h"
#include "game/creatures/IState/IState.h"

class Boss_;

class BossStunState : public IState {
public:
    explicit BossStunState(Boss_* b) : enemy(b) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    Boss_* enemy;

};
