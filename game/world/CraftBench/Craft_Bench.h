#pragma once
// The crafting bench. Start-up part only: showing the saved bench level.
#include "engine/core/Component.h"

class Craft_Bench : public engine::Component {
public:
    virtual void SetInfor() { ++SetInforCalls; }
    int SetInforCalls = 0;
};

