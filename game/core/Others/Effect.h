#pragma once
// A pooled particle effect. A self-returning one plays when enabled, stops emitting after a
// delay, waits again and gives itself back to its pool.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routine/Routine.h"
#include "game/core/Configs/ObjectPoolTypes.h"

namespace Tarnwick {

class Effect : public engine::Component {
public:
    // Authored on the template.
    engine::Ref<engine::ParticleSystem> particleSystem;
    bool clearParticle = false;
    float waitToStopTime = 0.5f;
    EffectType effectType = EffectType::None;
    bool seftDestroy = false;
    float waitToDestroyTime = 0.0f;
    engine::Ref<engine::TrailRenderer> trail;
    bool isLoop = false;
    engine::Vector3 rootScale = engine::Vector3::one();

    EffectType Type() const { return effectType; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Turns the effect so that its up axis is `up`; a zero direction leaves it as it is.
    virtual void SetInfo(const engine::Vector3& up);
    virtual void DestroyEffect();
    void WaitAndDestroyEffect();

protected:
    virtual engine::Routine WaitToDestroy();
    engine::Routine StopAndDestroy();
    void StopEmitting();

    // The two waits, fixed when the component is created.
    float waitToStop = 0;
    float waitToDestroy = 0;
    bool hasSecondWait = false;
};

}  // namespace Tarnwick
