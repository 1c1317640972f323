#pragma once
// The soft light around the player at night, off inside the campfire's zone and at torches.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/Event/ChangePlayerLightEvent.h"

namespace engine {
class Light;
}

class PlayerLightController : public engine::Component {
public:
    engine::Ref<engine::Light> _playerLightView;
    float _playerLightViewOGIntensity = 600.0f;
    // The head-up display's flag; the campfire and the torches write it.
    bool isNearCampfire = false;
    ChangePlayerLightEvent playerLightEvent;
    engine::Tween playerLightAnimation;

    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void ChangePlayerLightStatus(ChangePlayerLightEvent& e);
    // The torches: off on entry, back on (at night) on exit.
    virtual void ForceChangePlayerLightStatus(bool status);
    void ChangePlayerViewLight(bool on);
    void ChangeNearCampfireStatus(bool near) { isNearCampfire = near; }
    bool IsNearCampfire() const { return isNearCampfire; }

private:
    bool subscribed_ = false;
};
