#pragma once
// The patrol key. Its own body (never registered by a kind): a short wait, then the chase, or
// the attack when the zone's player is within reach.
#include "game/creatures/IState/IState.h"

class Enemy;

class PatrolState : public IState {
public:
    explicit PatrolState(Enemy* e = nullptr) : enemy(e) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override {}

    Enemy* enemy;
    float timer = 0;
};
