#pragma once
// A flashlight model in the player's hand. Switching its light zone comes with the lights' work.
#include "game/core/Item/FlashLightID.h"
#include "game/core/Item/OtherItem.h"

class Flashlight : public OtherItem {
public:
    FlashLightID flashLightID{};
    virtual void TurnOff() { isOn = false; }
    bool isOn = false;
};
