#pragma once
// A crossbow bolt from its pool: it hurts the first player, bot or campfire it touches and sticks
// in the ground (harmless from then on); it goes back to its pool after 10 s.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/core/ScriptData/EnemyID.h"

namespace engine {
class Rigidbody;
}
class Enemy;

class EBolt : public engine::Component {
public:
    static constexpr float kLifetime = 10;

    EnemyID enemyID = EnemyID::Crossbow_Cultist;
    float Damage = 10;
    int CPDamage = 10;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Collider> col;

    // Arms the bolt with its shooter's damage; the shooter then sets the velocity.
    void SetInfor(Enemy* shooter);
    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::Routine DeactivateAfterTime();
    void ReturnToPool();
};
