#pragma once
// Frozen by a flashlight's beam until the beam lets it go.
#include "engine/math/Vector3.h"
#include "game/creatures/IState/IState.h"

class Boss_;

class BossLightScareState : public IState {
public:
    explicit BossLightScareState(Boss_* b) : enemy(b) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    Boss_* enemy;

};
