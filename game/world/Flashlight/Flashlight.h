#pragma once
// A flashlight model in the player's hand; its beam is the light zone among its children.
#include "engine/core/Object.h"
#include "game/core/Item/FlashLightID.h"
#include "game/core/Item/OtherItem.h"

class Flashlight_Lightzone;

class Flashlight : public OtherItem {
public:
    FlashLightID _flashLightID{};
    engine::Ref<Flashlight_Lightzone> lightzone;

    virtual void TurnOn();
    virtual void TurnOff();
    FlashLightID GetFlashLightID() const { return _flashLightID; }
    // A model put away takes its beam with it; a hand model has no body to put to sleep.
    void OnDisable() override { TurnOff(); }
};
