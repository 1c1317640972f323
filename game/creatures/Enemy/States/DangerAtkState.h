#pragma once
// Fighters face the zone's player and swing (or shoot) whenever the cooldown allows.
#include "engine/math/Vector3.h"
#include "game/creatures/IState/IState.h"

class Enemy;

class DangerAtkState : public IState {
public:
    explicit DangerAtkState(Enemy* e) : enemy(e) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    Enemy* enemy;

    // Turns `enemy` toward `target` on the horizontal plane by a slerp of factor `rate` x dt.
    static void TurnToward(Enemy& enemy, const engine::Vector3& target, float rate);

private:
    void Attack();
};
