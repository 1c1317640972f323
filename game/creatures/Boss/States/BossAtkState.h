#pragma once
// The boss bites its target while it is in reach; a dead target ends the hunt.
#include "engine/math/Vector3.h"
#include "game/creatures/IState/IState.h"

class Boss_;

class BossAtkState : public IState {
public:
    explicit BossAtkState(Boss_* b) : enemy(b) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    Boss_* enemy;

};
