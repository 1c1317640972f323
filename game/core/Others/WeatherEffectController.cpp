/*
 * Answers WeatherChange events while enabled, showing one weather effect at a time under the
 * camera in use. PlayWeatherEffect is the entry point: it ends the current effect, attaches and
 * plays the new one, records it, and then starts the extras and the sound. weatherEffectIsPlaying
 * and weatherInPlay are shared with the sound step, so the order in which they change matters. A
 * storm also runs a coroutine that calls the lightning script after random waits.
 */
#include "game/core/Others/WeatherEffectController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Others/ThunderStrikeScript.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/ui/WarningPanel/WarningPanel.h"
#include "packages/core/EventManager/EventManager.h"

namespace Hollowmere {

void WeatherEffectController::OnEnable() {
    Ostrel::Core::EventManager::Instance().AddListener<WeatherChange>(this, &WeatherEffectController::PlayWeatherEffect);
}

void WeatherEffectController::OnDisable() {
    Ostrel::Core::EventManager::Instance().RemoveListener<WeatherChange>(this,
                                                                        &WeatherEffectController::PlayWeatherEffect);
    // No end event reaches a disabled controller: its strikes end here.
    StopThunderStrike();
}

void WeatherEffectController::Init() {
    cameraForUsing = engine::Camera::main();
    // Each effect waits under the camera with room for its particles, so that a change of weather
    // mid-game neither grows the camera's children nor sizes particle storage.
    for (auto& [type, effect] : weatherEffects) {
        if (!effect) continue;
        for (engine::ParticleSystem* ps : effect->GetComponentsInChildren<engine::ParticleSystem>(true))
            ps->ReserveForRate();
        // An effect may already be playing under its camera when this runs; then nothing is moved.
        if (cameraForUsing && !weatherEffectIsPlaying) {
            engine::Transform* t = effect->transform();
            t->SetParent(cameraForUsing->transform(), false);
            t->SetLocalPosition(engine::Vector3::zero());
        }
    }
}

// Only the playing effect moves at once; the others are attached to cameraForUsing when they are
// played. Given no camera, the effect stays where it is, and the next weather event looks up the
// main camera.
void WeatherEffectController::ChangeCamera(engine::Camera* newCamera) {
    cameraForUsing = newCamera;
    if (weatherEffectIsPlaying && tempWeatherEffectReference && newCamera) {
        engine::Transform* effect = tempWeatherEffectReference->transform();
        effect->SetParent(newCamera->transform(), false);
        effect->SetLocalPosition(engine::Vector3::zero());
    }
}

void WeatherEffectController::PlayWeatherEffect(WeatherChange& e) {
    if (!cameraForUsing) cameraForUsing = engine::Camera::main();
    // An end event stops the effect being shown, whichever type the event names.
    if (!e.weatherStatus) {
        StopWeatherEffect();
        if (e.weatherType == WeatherType::Stormy) StopThunderStrike();
        return;
    }
    if (weatherEffectIsPlaying) StopWeatherEffect();
    auto it = weatherEffects.find(e.weatherType);
    // A weather type without an effect ends here: the former effect is already stopped and nothing
    // is recorded as playing.
    if (it == weatherEffects.end() || !it->second) return;
    tempWeatherEffectReference = it->second;
    engine::Transform* effect = tempWeatherEffectReference->transform();
    if (cameraForUsing) {
        effect->SetParent(cameraForUsing->transform(), false);
        effect->SetLocalPosition(engine::Vector3::zero());
    } else {
        engine::Debug::LogWarning("[WeatherEffectController] no camera: the weather effect plays where it stands");
    }
    // The effect may have been kept inactive in the scene, where Play alone would not show it.
    if (!tempWeatherEffectReference->gameObject()->activeSelf()) tempWeatherEffectReference->gameObject()->SetActive(true);
    tempWeatherEffectReference->Play();
    // Both fields must be set before ProcessWeatherAudio, which reads them to decide whether the
    // rain sound starts.
    weatherEffectIsPlaying = true;
    weatherInPlay = e.weatherType;
    ProcessWeatherAdditionalEffects_Activate(e.weatherType);
    ProcessWeatherAudio();
}

void WeatherEffectController::StopWeatherEffect() {
    if (!weatherEffectIsPlaying && !tempWeatherEffectReference) return;
    // Only emission ends, in child systems too, so drops already in the air live out their time.
    if (tempWeatherEffectReference)
        tempWeatherEffectReference->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    tempWeatherEffectReference.Reset();
    weatherEffectIsPlaying = false;
    // Must run between the two assignments: the flag is already false while weatherInPlay still
    // names the ending weather, so the rain sound is told to stop. With Clear set first,
    // ProcessWeatherAudio would return early and the sound would go on.
    ProcessWeatherAudio();
    weatherInPlay = WeatherType::Clear;
}

void WeatherEffectController::ProcessWeatherAdditionalEffects_Activate(WeatherType weatherType) {
    switch (weatherType) {
        case WeatherType::Stormy:
            InitiateThunderStrike();
            break;
        case WeatherType::Rainy:
            if (UIMainManager* ui = UIMainManager::Instance(); ui && ui->warningPanel)
                ui->warningPanel->ShowWarning("The Campfire will burn out twice as fast when it rains", WarningType::Rain,
                                              3, false, 3, 0.4f);
            break;
        default:
            break;
    }
}

void WeatherEffectController::ProcessWeatherAdditionalEffects_Deactivate(WeatherType weatherType) {
    if (weatherType == WeatherType::Stormy) StopThunderStrike();
}

// Rain and storm share one sound, and the flag passed on switches it on or off. Other weather
// leaves the sound alone.
void WeatherEffectController::ProcessWeatherAudio() {
    if (weatherInPlay != WeatherType::Rainy && weatherInPlay != WeatherType::Stormy) return;
    if (auto* audio = Tarnwick::AudioManager::Instance()) audio->PlayRainSound(weatherEffectIsPlaying);
}

void WeatherEffectController::InitiateThunderStrike() {
    if (!thunder) return;
    // Ends a loop that is already running. Otherwise a second storm event would overwrite its
    // handle and leave two loops striking, one of them impossible to stop.
    StopThunderStrike();
    thunderStrikeCoroutine = StartCoroutine(ThunderStrikeLoop());
}

void WeatherEffectController::StopThunderStrike() {
    if (!thunderStrikeCoroutine) return;
    StopCoroutine(thunderStrikeCoroutine);
    // ThunderStrikeRunning reads this handle, so it must be empty once the loop has stopped.
    thunderStrikeCoroutine = {};
}

// Never ends by itself; StopThunderStrike ends it. The wait comes first, so with the default
// limits a storm's first strike falls 5 to 10 seconds after its start, and each later wait is
// drawn anew.
engine::Routine WeatherEffectController::ThunderStrikeLoop() {
    while (true) {
        // A float range includes both ends.
        thunderStrikeDelay = engine::Random::Range(minTimeThunderStrikeDelay_InSeconds, maxTimeThunderStrikeDelay_InSeconds);
        co_await engine::WaitForSeconds{thunderStrikeDelay};
        // The lightning object may have gone during the wait, so it is tested again for each
        // strike.
        if (thunder) thunder->ActivateLightning();
    }
}

}  // namespace Hollowmere
