#pragma once
// A vehicle slot of the bag screen. Not built yet: the members the vehicle operations call, each empty.
#include "engine/core/Component.h"

class SlotVehicle : public engine::Component {
public:
    virtual void CheckUnlock() {}
    virtual void SetSibling() {}
    virtual void ToggleChooseFrame(bool) {}
};
