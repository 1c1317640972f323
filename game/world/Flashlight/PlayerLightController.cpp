/*
 * Fades the player's light between zero and the intensity read at Init. A ChangePlayerLightEvent
 * makes it work out the wanted state from the night and the campfire, while
 * ForceChangePlayerLightStatus takes the caller's wish and leaves the campfire out. Both end in
 * ChangePlayerViewLight, which starts the fade.
 */
#include "game/world/Flashlight/PlayerLightController.h"

#include "engine/render/Light.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Controllers/TimeController.h"
#include "game/world/Campfire/CampfireScript.h"
#include "packages/core/EventManager/EventManager.h"

namespace {
bool NightEventsStarted() {
    auto* hub = Tarnwick::GameController::Instance();
    return hub && hub->_timeController && hub->_timeController->nightEventsStarted;
}
bool PlayerAtCampfire() {
    auto* hub = Tarnwick::GameController::Instance();
    CampfireScript* fire = hub ? hub->Campfire() : nullptr;
    return fire && fire->playerChecker;
}
}  // namespace

void PlayerLightController::OnEnable() {
    // The flag pairs each AddListener with one RemoveListener, so a repeated enable does not
    // register the handler twice.
    if (subscribed_) return;
    subscribed_ = true;
    Ostrel::Core::EventManager::Instance().AddListener<ChangePlayerLightEvent>(
        this, &PlayerLightController::ChangePlayerLightStatus);
}

void PlayerLightController::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    Ostrel::Core::EventManager::Instance().RemoveListener<ChangePlayerLightEvent>(
        this, &PlayerLightController::ChangePlayerLightStatus);
}

void PlayerLightController::Init() {
    // Has to run while the light is at its full intensity: the value read here is the target of
    // every later fade in, so reading it during a fade would leave the light dimmer.
    if (engine::Light* light = _playerLightView.get()) _playerLightViewOGIntensity = light->intensity();
    isNearCampfire = false;
}

// The event's content is not used; it only prompts a fresh look at the night and the campfire.
void PlayerLightController::ChangePlayerLightStatus(ChangePlayerLightEvent&) {
    ChangePlayerViewLight(NightEventsStarted() && !PlayerAtCampfire());
}

void PlayerLightController::ForceChangePlayerLightStatus(bool status) {
    // Switching off works at any hour, switching on only once the night events have started.
    ChangePlayerViewLight(status && NightEventsStarted());
}

void PlayerLightController::ChangePlayerViewLight(bool on) {
    engine::Light* light = _playerLightView.get();
    if (!light) return;
    const float target = on ? _playerLightViewOGIntensity : 0.0f;
    // The present intensity decides, not where a running fade is going.
    if (on ? light->intensity() >= target : light->intensity() <= 0.0f) return;
    playerLightAnimation.Kill();
    // The callbacks hold a Ref and test it on each step, so a light that goes away during the fade
    // is skipped.
    engine::Ref<engine::Light> ref = light;
    playerLightAnimation = engine::Tween::To<float>([ref] { return ref ? ref->intensity() : 0.0f; },
                                                    [ref](float v) {
                                                        if (ref) ref->SetIntensity(v);
                                                    },
                                                    target, 0.5f)
                               .SetEase(engine::Ease::Linear)
                               .SetTarget(light)
                               .OnComplete([this] { playerLightAnimation = {}; });
}
