#pragma once
// What the creature kinds share: which states they register, their first state, and how the body
// leaves the map after death (at once for animals, as a corpse for cultists and aliens).
#include "engine/routine/Routine.h"
#include "game/creatures/Enemy/Enemy.h"

// Registers NormalPatrolState and NormalChasingState under the patrol and chase keys.
void RegisterNormalSet(Enemy& e);
// Registers the Danger patrol, chase and attack states under the role keys.
void RegisterDangerSet(Enemy& e);

// A kind that enters PatrolState after the common set-up.
class PatrollingEnemy : public Enemy {
public:
    void SetInfor() override;
};

// Harmless animals: stand and walk.
class HarmlessAnimal : public PatrollingEnemy {
public:
    void RegisterStates() override { RegisterNormalSet(*this); }
    void Die() override;
};

// Dangerous animals: guard their zone and attack the player in it.
class DangerAnimal : public PatrollingEnemy {
public:
    void RegisterStates() override { RegisterDangerSet(*this); }
    void Die() override;
};

// Cultists and aliens: the danger set and the campfire set; the corpse lies 5 s.
class CorpseEnemy : public PatrollingEnemy {
public:
    static constexpr float kCorpseSeconds = 5;
    void RegisterStates() override;
    void Die() override;

private:
    engine::Routine DieRoutine();
};
