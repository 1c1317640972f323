#pragma once
// Fighters stand guard: they chase or attack the zone's player they see, else wait and walk.
#include "game/creatures/Enemy/States/NormalPatrolState.h"

class DangerPatrolState : public NormalPatrolState {
public:
    using NormalPatrolState::NormalPatrolState;
    void Execute() override;
};
