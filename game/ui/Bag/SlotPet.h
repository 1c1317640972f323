#pragma once
// A pet slot of the bag screen. Not built yet: the members the pet operations call, each empty.
#include "engine/core/Component.h"

class SlotPet : public engine::Component {
public:
    virtual void CheckUnlock() {}
    virtual void SetSibling() {}
    virtual void ToggleChooseFrame(bool) {}
};
