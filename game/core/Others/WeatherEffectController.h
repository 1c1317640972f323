#pragma once
// Shows the day's weather spell: a particle effect carried by the active camera, the rain sound,
// the rain warning and, in a storm, a lightning strike every few seconds.
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/core/Event/WeatherChange.h"
#include "game/core/ScriptData/WeatherType.h"

namespace Hollowmere {

class ThunderStrikeScript;

class WeatherEffectController : public engine::Component {
public:
    engine::Ref<engine::Camera> cameraForUsing;
    std::map<WeatherType, engine::Ref<engine::ParticleSystem>> weatherEffects;
    engine::Ref<engine::ParticleSystem> tempWeatherEffectReference;
    WeatherType weatherInPlay = WeatherType::Clear;
    bool weatherEffectIsPlaying = false;
    engine::Ref<ThunderStrikeScript> thunder;
    float minTimeThunderStrikeDelay_InSeconds = 5;
    float maxTimeThunderStrikeDelay_InSeconds = 10;
    float thunderStrikeDelay = 0;  // the current wait between strikes
    engine::Coroutine thunderStrikeCoroutine;

    void OnEnable() override;
    void OnDisable() override;

    // Called by the hub's start-up.
    virtual void Init();
    virtual void ChangeCamera(engine::Camera* newCamera);
    void PlayWeatherEffect(WeatherChange& e);
    void StopWeatherEffect();
    void ProcessWeatherAdditionalEffects_Activate(WeatherType weatherType);
    void ProcessWeatherAdditionalEffects_Deactivate(WeatherType weatherType);
    void ProcessWeatherAudio();
    void InitiateThunderStrike();
    void StopThunderStrike();
    bool ThunderStrikeRunning() const { return static_cast<bool>(thunderStrikeCoroutine); }

private:
    engine::Routine ThunderStrikeLoop();
};

}  // namespace Hollowmere
