#pragma once
// Placement of constructions. Start-up part only.
#include "engine/core/Component.h"

class PlayerContruction : public engine::Component {
public:
    virtual void SetInfor() { ++SetInforCalls; }
    int SetInforCalls = 0;
};

