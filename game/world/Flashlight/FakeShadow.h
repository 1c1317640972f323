#pragma once
// The blob shadow under the player. Recording until the lights exist.
#include "engine/core/Component.h"

class FakeShadow : public engine::Component {
public:
    virtual void TurnOffShadow() { shown = false; }
    virtual void TurnOnShadow() { shown = true; }
    bool shown = true;
};
