#pragma once
// A pooled bullet: a trigger on a body without gravity. It damages the first enemy it meets,
// passes through the player's and creatures' layers (6 and 8) and through trigger volumes,
// impacts on any other collider, and goes back to its pool 3 s after it was fired.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "game/core/Configs/ObjectPoolTypes.h"

class Bullet : public engine::Component {
public:
    static constexpr float kLifeTime = 3;
    static constexpr int kPassLayerPlayer = 6;
    static constexpr int kPassLayerCreatures = 8;

    BulletID id = BulletID::Revolver;
    engine::Ref<engine::Rigidbody> rb;
    bool canTakeDamaged = true;
    Tarnwick::EffectType effectType = Tarnwick::EffectType::None;
    engine::Coroutine destroyRoutine;

    // Arms a bullet just taken from the pool.
    void SetInfor();

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider*) override {}

private:
    void Impact();
    void ReturnToPool();
    engine::Routine LifeTime();
};
