#pragma once
// The player's level and experience. Start-up part only.
#include "engine/core/Component.h"

class PlayerLevel : public engine::Component {
public:
    virtual void SetInfor() { ++SetInforCalls; }
    int SetInforCalls = 0;
};

