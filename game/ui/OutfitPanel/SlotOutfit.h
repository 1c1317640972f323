#pragma once
// An outfit-panel slot. Only its ordering is called here.
#include "engine/core/Component.h"

class SlotOutfit : public engine::Component {
public:
    // Equipped first, unlocked next, locked last.
    virtual void SetSibling() { ++siblingCalls; }
    int siblingCalls = 0;
};
